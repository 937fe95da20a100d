#!/usr/bin/env bash
# The performance figures of the real program as a user runs it, each next to its budget and decided
# from the figure: start-up until the start screen is completely painted, against a bare window and
# a window with one label of the same size; processor time of the whole process on the idle start
# screen and while the result blinks; resident memory (RSS, with PSS beside it) after real auto play
# series against the bare window; how soon the first sound starts once the sound device slept; the
# pace of a draw at each speed level; the time from an input (a click, a key) to the X server's
# report of its change on the screen, against a push button's; the game recall's opening with 1,000
# games kept. Sound is on (SDL's disk driver). Measured on an Xvfb of our own, the program driven
# with xdotool and XTest.
# Exits 0 when every figure was measured, whether or not it is within its budget; non-zero when
# one could not be measured. Not part of the test suite.
#
#   scripts/bench.sh            uses build/ (configured by scripts/setup.sh)
#   BENCH_BUILD_DIR=dir scripts/bench.sh
#   BENCH_RUNS=7                runs per start-up figure (the median is taken)
#   BENCH_GAMES_TOTAL=400       games played in all for the memory growth figure (from 100)
#   BENCH_DRAW_GAMES=3          games at each speed level for the pace of a draw
#   BENCH_LATENCY_STARTS=10     fresh starts of the program (and of the yardstick) for the latency
#   BENCH_RECALL_RUNS=5         fresh starts for the recall's opening
#   BENCH_SECTIONS="1 2 3 4 5 6 7"  the sections to run (say "6" to take the latency again)
#   BENCH_PROGRAM=path          another build's vantaro to measure (the benchmarks stay this build's)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build}
runs=${BENCH_RUNS:-7}
sections=" ${BENCH_SECTIONS:-1 2 3 4 5 6 7} "
want() { [[ $sections == *" $1 "* ]]; }

# ---- What the measurement needs --------------------------------------------------------------------
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
ensure_packages "${bench_packages[@]}"

# The benchmarks are an option of the build: make sure it is on.
if [ -n "${BENCH_BUILD_DIR:-}" ]; then
  cmake -S "$root" -B "$build" -DVANTARO_BUILD_BENCHMARKS=ON >/dev/null
else
  "$root/scripts/setup.sh" -DVANTARO_BUILD_BENCHMARKS=ON
fi
cmake --build "$build" -j"$(nproc)" --target vantaro benchmarks >/dev/null
bench=$build/bench
for tool in bench_mapwatch bench_latency bench_minimal_window bench_sound bench_draw; do
  if [ ! -x "$bench/$tool" ]; then
    echo "bench.sh: $bench/$tool was not built (bench_mapwatch needs the libxcb headers, bench_latency libxdamage and libxtst)" >&2
    exit 1
  fi
done

# ---- An X server of our own ------------------------------------------------------------------------
work=$(mktemp -d /tmp/vantaro-bench.XXXXXX)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

display=
for n in $(seq 140 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "bench.sh: no free X display number in 140..199" >&2; exit 1; }

export XAUTHORITY=$work/Xauthority
touch "$XAUTHORITY"
xauth -f "$XAUTHORITY" add ":$display" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" >/dev/null
# Xvfb writes its display number to fd 3 once it takes connections.
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -auth "$XAUTHORITY" -displayfd 3 \
  3>"$work/ready" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/ready" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/ready" ]; then
  echo "bench.sh: Xvfb :$display did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

export DISPLAY=:$display
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The game keeps its files beside the executable: a copy of its own keeps build/ clean.
mkdir "$work/program"
program=${BENCH_PROGRAM:-$build/bin/vantaro}
cp "$program" "$work/program/vantaro"
# Its catalogs, for the start-up in German.
cp -r "$(dirname "$program")/translations" "$work/program/"
game=$work/program/vantaro
start_title="Vantaro by Quorvan"
german=(env LC_ALL= LC_MESSAGES= LANGUAGE= LANG=de_DE.UTF-8 "$game")
german_title="Vantaro von Quorvan"

failed=0
fail() {
  echo "bench.sh: could not measure: $*" >&2
  failed=1
}
# The value of "name value" in the output given.
field() { awk -v k="$1" '$1 == k { print $2; exit }' <<<"$2"; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
# verdict VALUE BUDGET: "met" when value <= budget, else "NOT MET"
verdict() { awk -v v="$1" -v b="$2" 'BEGIN { print (v <= b ? "met" : "NOT MET") }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
# Processor time of the whole process in clock ticks: utime + stime of /proc/<pid>/stat, which
# count every thread, also those that have ended.
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
rss_kb() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"; }
# The proportional share (PSS): each page shared with other processes counted by its part of it.
pss_kb() { awk '$1 == "Pss:" { print $2 }' "/proc/$1/smaps_rollup"; }
# cpu_percent PID MS: the share of one core the process takes over the next MS milliseconds.
cpu_percent() {
  local before after t0 t1
  before=$(ticks "$1"); t0=$(date +%s.%N)
  sleep "$(awk -v m="$2" 'BEGIN { print m / 1000 }')"
  after=$(ticks "$1"); t1=$(date +%s.%N)
  awk -v a="$before" -v b="$after" -v t0="$t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.3f", (b - a) / hz / (t1 - t0) * 100 }'
}

# The sound is on, as on a desktop: SDL's disk driver plays at a device's pace on its own thread.
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$work/heard.raw

echo "Vantaro benchmarks on Xvfb :$display ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
echo "The real program ($game), sound on through SDL's disk driver."
echo

# ---- What the sections share ----------------------------------------------------------------------
# The yardsticks of start-up and memory.
bare=("$bench/bench_minimal_window")
label=("$bench/bench_minimal_window" --label)
# A player with money, the fastest speed and a bet of one, as the ATM and the speed arrows leave
# them; the user then does the rest with the mouse and the keyboard (xdotool on our own Xvfb).
printf '"Bench"\r\n' >"$work/program/player.dat"
{
  for _ in $(seq 0 32); do printf '0 0 0 0 0 0 0 0 0 0\r\n'; done
  printf '30000 5 1 0 0 0 0 0 0 0\r\n'
} >"$work/program/BenchCLASSIC.KSF"

game_pid=
end_game() {
  [ -n "$game_pid" ] || return 0
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
trap 'end_game; cleanup' EXIT
# window_of WIDTH HEIGHT [seconds]: the game's visible window of that size, once it is there.
window_of() {
  local deadline=$((SECONDS + ${3:-10})) w
  while [ $SECONDS -le "$deadline" ]; do
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: $1x$2\$"; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.15; }
# open_card: the program started, Select a Player, the name double clicked, Classic Keno: the game
# screen is $card.
open_card() {
  "$game" >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  local start player
  start=$(window_of 532 353 30) || return 1
  sleep 1
  click "$start" 426 303                       # Select a Player
  player=$(window_of 275 326) || return 1
  click "$player" 134 43                       # Select A Player: the roster shows
  xdotool mousemove --window "$player" 60 90 click --repeat 2 --delay 80 1
  sleep 0.5
  click "$start" 143 97                        # Classic Keno
  card=$(window_of 593 479) || return 1
  sleep 0.5
}

# ---- 1. Start-up until the start screen is completely painted --------------------------------------
# bench_mapwatch reads the window's pixels back from the X server from its map on; the first read
# that shows the window's finished look ends the start-up. The three programs take turns, and a
# first round of each is a warm-up. The game in German takes its turn as well: it loads its catalog
# and Qt's, which English does not.
if want 1; then
  watch() { "$bench/bench_mapwatch" --title "$1" --painted 1500 -- "${@:2}" 2>/dev/null; }
  watch "bench bare window" "${bare[@]}" >/dev/null || true
  watch "bench label window" "${label[@]}" >/dev/null || true
  watch "$start_title" "$game" >/dev/null || true
  watch "$german_title" "${german[@]}" >/dev/null || true
  bare_ms=() label_ms=() start_ms=() start_map_ms=() german_ms=()
  for _ in $(seq "$runs"); do
    out=$(watch "bench bare window" "${bare[@]}") && bare_ms+=("$(field painted_ms "$out")")
    out=$(watch "bench label window" "${label[@]}") && label_ms+=("$(field painted_ms "$out")")
    out=$(watch "$start_title" "$game") && { start_ms+=("$(field painted_ms "$out")"); start_map_ms+=("$(field map_ms "$out")"); }
    out=$(watch "$german_title" "${german[@]}") && german_ms+=("$(field painted_ms "$out")")
  done
  echo "1. Start-up, exec until the window is completely painted (532 x 353 client area; median of $runs, taken in turn)"
  if [ ${#bare_ms[@]} -eq "$runs" ] && [ ${#label_ms[@]} -eq "$runs" ] && [ ${#start_ms[@]} -eq "$runs" ]; then
    b=$(median "${bare_ms[@]}"); l=$(median "${label_ms[@]}"); s=$(median "${start_ms[@]}")
    ratio=$(awk -v a="$s" -v b="$l" 'BEGIN { printf "%.2f", a / b }')
    printf '   bare QWidget               %7.1f ms   (runs: %s)\n' "$b" "${bare_ms[*]}"
    printf '   window with one QLabel     %7.1f ms   (runs: %s)\n' "$l" "${label_ms[*]}"
    printf '   Vantaro start screen       %7.1f ms   (runs: %s; mapped at %s ms)\n' "$s" "${start_ms[*]}" "$(median "${start_map_ms[@]}")"
    printf '   %sx the one-label window, %sx the bare one    budget <= 1.10x the one-label window: %s\n' \
      "$ratio" "$(awk -v a="$s" -v b="$b" 'BEGIN { printf "%.2f", a / b }')" "$(verdict "$ratio" 1.1)"
    if [ ${#german_ms[@]} -eq "$runs" ]; then
      g=$(median "${german_ms[@]}")
      german_ratio=$(awk -v a="$g" -v b="$s" 'BEGIN { printf "%.3f", a / b }')
      printf '   Vantaro start screen, German %5.1f ms   (runs: %s)\n' "$g" "${german_ms[*]}"
      printf '   %sx the English start-up    budget <= 1.05x: %s\n' "$german_ratio" "$(verdict "$german_ratio" 1.05)"
    else
      fail "start-up in German (its window was not painted)"
    fi
  else
    fail "start-up (a window was not painted)"
  fi
  echo
fi

# ---- 2. Processor time on the idle start screen ----------------------------------------------------
if want 2; then
  echo "2. Processor time of the whole process (every thread), share of one core"
  out=$("$bench/bench_mapwatch" --title "$start_title" --settle 2000 --cpu 20000 -- "$game" 2>/dev/null) || true
  start_cpu=$(field cpu_percent "$out")
  if [ -n "$start_cpu" ]; then
    printf '   idle start screen, 20 s            %6.2f %%   budget <= 0.2 %%: %s\n' "$start_cpu" "$(verdict "$start_cpu" 0.2)"
  else
    fail "processor time on the idle start screen"
  fi
fi

# ---- 3. A real auto play series: memory and the blinking result ------------------------------------
# Eight numbers, AUTO, the number of games, Auto Play. The series ends with its result message.
if want 3; then
  games_first=100
  games_total=${BENCH_GAMES_TOTAL:-400}
  # auto_play CARD GAMES: AUTO, the number typed, Auto Play; returns once the result message is up.
  auto_play() {
    local dialog box
    click "$1" 442 452
    dialog=$(window_of 406 215) || return 1
    click "$dialog" 331 144
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    click "$dialog" 233 193
    box=$(timeout 1800 sh -c 'until xdotool search --onlyvisible --name "Result of Auto Play" 2>/dev/null; do sleep 0.5; done' | head -1)
    [ -n "$box" ] || return 1
    result_box=$box
  }
  dismiss() { xdotool mousemove --window "$1" 80 50; xdotool key Return; sleep 0.3; }

  series() {
    open_card || return 1
    for c in 0 1 2 3 4 5 6 7; do click "$card" $((33 + 40 * c)) 70; done
    local t0=$SECONDS
    auto_play "$card" "$games_first" || return 1
    rss_100=$(rss_kb "$game_pid")
    pss_100=$(pss_kb "$game_pid")
    series_seconds=$((SECONDS - t0))
    dismiss "$result_box"
    # The result of the last game blinks until the user acts; the sound device has had time to sleep.
    sleep 3
    rss_idle=$(rss_kb "$game_pid")
    pss_idle=$(pss_kb "$game_pid")
    blink_cpu=$(cpu_percent "$game_pid" 20000)
    t0=$SECONDS
    auto_play "$card" $((games_total - games_first)) || return 1
    rss_total=$(rss_kb "$game_pid")
    series2_seconds=$((SECONDS - t0))
    dismiss "$result_box"
  }
  out=$("$bench/bench_mapwatch" --title "bench bare window" --settle 1000 --rss -- "${bare[@]}" 2>/dev/null) || true
  bare_kb=$(field rss_kb "$out")
  bare_pss=$(field pss_kb "$out")
  rss_100= rss_idle= rss_total= blink_cpu= pss_100= pss_idle=
  series || true
  end_game
  if [ -n "$blink_cpu" ]; then
    printf '   game screen, result blinking, 20 s %6.2f %%   budget <= 0.5 %%: %s\n' "$blink_cpu" "$(verdict "$blink_cpu" 0.5)"
  else
    fail "processor time while the result blinks"
  fi
  echo
  echo "3. Resident memory (VmRSS) of the real program after real auto play series (speed 5, bet 1);"
  echo "   beside it the proportional share (PSS: pages shared with other processes by their part)"
  if [ -n "$bare_kb" ] && [ -n "$rss_100" ] && [ -n "$rss_idle" ]; then
    diff=$(awk -v a="$rss_100" -v b="$bare_kb" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
    idle_diff=$(awk -v a="$rss_idle" -v b="$bare_kb" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
    # pss KB: "PSS x MiB (+y)" against the bare window's.
    pss() { awk -v a="$1" -v b="$bare_pss" 'BEGIN { if (a == "" || b == "") print "PSS unread"; else printf "PSS %.1f MiB (%+.1f)", a / 1024, (a - b) / 1024 }'; }
    printf '   bare QWidget                     %7s MiB              %s\n' "$(mib "$bare_kb")" "$(pss "$bare_pss")"
    printf '   after %d games (%s s of play)    %7s MiB   %s MiB   budget <= bare + 12 MiB: %s   %s\n' \
      "$games_first" "$series_seconds" "$(mib "$rss_100")" "$diff" "$(verdict "$diff" 12)" "$(pss "$pss_100")"
    echo "     (read as the result message comes up, the last sounds still on the device)"
    printf '   the same, back at the card 3 s on %7s MiB   %s MiB   budget <= bare + 12 MiB: %s   %s\n' \
      "$(mib "$rss_idle")" "$idle_diff" "$(verdict "$idle_diff" 12)" "$(pss "$pss_idle")"
    echo "     (the message answered, the result blinking, the sound device asleep)"
  else
    fail "resident memory after $games_first games"
  fi
  if [ -n "$rss_100" ] && [ -n "$rss_total" ]; then
    growth=$(awk -v a="$rss_total" -v b="$rss_100" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
    printf '   after %d games (%s s more)       %7s MiB   %s MiB from %d games   budget no growth (<= +0.5 MiB): %s\n' \
      "$games_total" "$series2_seconds" "$(mib "$rss_total")" "$growth" "$games_first" "$(verdict "$growth" 0.5)"
    printf '   (measured to %d games, not 2,000: at the pace of this run 2,000 real games would take some %d\n' \
      "$games_total" "$(awk -v s="$series2_seconds" -v n=$((games_total - games_first)) 'BEGIN { printf "%d", s / n * 2000 / 60 }')"
    echo "    minutes; BENCH_GAMES_TOTAL=2000 runs them)"
  else
    fail "resident memory after $games_total games"
  fi
  if [ -s "$work/game.err" ] && grep -qv -e "disk i/o audio driver" -e "Writing to file" "$work/game.err"; then
    echo "   the program wrote to its error output:"; grep -v -e "disk i/o audio driver" -e "Writing to file" "$work/game.err" | head -5 | sed 's/^/     /'
  fi
  echo
fi

# ---- 4. The first sound after the device has slept ---------------------------------------------------
if want 4; then
  echo "4. The first sound of a game: play() on a sleeping device until SDL's audio thread takes the"
  echo "   sound's first buffer, plus that one buffer through the driver (10 tries)"
  out=$("$bench/bench_sound" 10 2>/dev/null) || true
  wake=$(field wake_max_ms "$out")
  if [ -n "$wake" ]; then
    total=$(awk -v a="$wake" -v b="$(field buffer_ms "$out")" 'BEGIN { printf "%.1f", a + b }')
    printf '   woken in %s ms (median %s ms), + %s ms buffer = %s ms   budget <= 30 ms: %s\n' \
      "$wake" "$(field wake_median_ms "$out")" "$(field buffer_ms "$out")" "$total" "$(verdict "$total" 30)"
  else
    fail "the first sound after the device slept"
  fi
  echo
fi

# ---- 5. The pace of a draw ---------------------------------------------------------------------------
if want 5; then
  per_level=${BENCH_DRAW_GAMES:-3}
  echo "5. The pace of a draw: measured against (20 + rejected attempts) x the pause, $per_level games a level"
  if draw_out=$("$bench/bench_draw" "$per_level" 2>/dev/null); then
    sed 's/^/   /' <<<"$draw_out"
    for level in 1 2 3 4 5; do
      worst=$(awk -v l="$level" '$1 == l { v = $6 + 0; v = v < 0 ? -v : v; if (v > w) w = v } END { printf "%.2f", w }' <<<"$draw_out")
      n=$(awk -v l="$level" '$1 == l' <<<"$draw_out" | wc -l)
      [ "$n" -eq "$per_level" ] || fail "the pace of a draw at level $level"
      printf '   level %d: worst %5s %%   budget within 0.5 %%: %s\n' "$level" "$worst" "$(verdict "$worst" 0.5)"
    done
  else
    fail "the pace of a draw"
  fi
  echo
fi

# ---- 6. From an input to its change on the screen -----------------------------------------------------
# bench_latency sends the input through XTest and times it to the X server's first report (DAMAGE)
# of the window drawn inside the place watched. Each fresh start of the program is taken in turn
# with a fresh start of the yardstick, a window of the game screen's size whose push button changes
# its text at each click and key. On the program: eight numbers clicked, the arrow keys, the bet
# arrows up and down, Enter (PLAY) as the first game after start and then for later games, each
# waited out until its buttons are back; the yardstick takes the same inputs in the same order.
# Its first Return stands beside the first PLAY; its clicks beside the clicks on numbers and on
# the bet arrows, its other keys beside the arrow keys and Enter. Before the first game nothing else on the card changes; from then on the
# result blinks in the status band, which Enter leaves out (the first change of a later PLAY is
# the last game's marks going from the card). The end of a game is the strip of buttons drawn again.
# Then EDIT and four cards of ten marked on the board, and Enter for three games of the four cards,
# each beside the yardstick's keys as a later PLAY is.
if want 6; then
  starts=${BENCH_LATENCY_STARTS:-10}
  strip=5,430,585,45
  status_band=0,214,593,32
  lat_ms=() # "kind value" lines
  play_pixels=()
  # take KIND WINDOW ARGS...: one input timed; its figure kept under KIND.
  take() {
    local kind=$1 out
    out=$("$bench/bench_latency" --window "${@:2}" 2>>"$work/latency.err") || { lat_failed=1; return 0; }
    lat_ms+=("$kind $(field latency_ms "$out")")
    [ "$kind" != game_play ] || play_pixels+=("$(field pixels "$out") $(field rects "$out")")
  }
  lat_failed=0
  for _ in $(seq "$starts"); do
    "$bench/bench_minimal_window" --button >/dev/null 2>&1 &
    game_pid=$!
    if yard=$(window_of 593 479); then
      sleep 0.5
      # The same inputs in the same order as on the program.
      for _ in 1 2 3 4 5 6 7 8; do take yard_click "$yard" --click 296,240; done
      for key in Right Left Right Left; do take yard_key "$yard" --key "$key" --at 296,240; done
      for _ in 1 2 3 4; do take yard_click "$yard" --click 296,240; done
      take yard_first "$yard" --key Return --at 296,240
      for _ in 1 2 3; do take yard_key "$yard" --key Return --at 296,240; done
    else
      lat_failed=1
    fi
    end_game
    if open_card; then
      for c in 0 1 2 3 4 5 6 7; do take game_click "$card" --click $((33 + 40 * c)),70; done
      for key in Right Left Right Left; do take game_arrow "$card" --key "$key" --at 313,70; done
      for _ in 1 2; do
        take game_bet "$card" --click 552,41   # bet up
        take game_bet "$card" --click 552,77   # bet down
      done
      take game_first "$card" --key Return --at 313,70
      for _ in 1 2 3; do
        "$bench/bench_latency" --window "$card" --wait "$strip" --after 1500 --timeout 60000 2>>"$work/latency.err" \
          || lat_failed=1
        take game_play "$card" --key Return --at 313,70 --ignore "$status_band"
      done
      "$bench/bench_latency" --window "$card" --wait "$strip" --after 1500 --timeout 60000 2>/dev/null || true
      # Four cards of ten: EDIT, card 1 filled up to 1..10, card 2 the second row, card 3 the
      # third, card 4 half of each of the first two (marked through the keys 2, 3, 4); then PLAY.
      take mark "$card" --click 345,452
      for c in 8 9; do take mark "$card" --click $((33 + 40 * c)),70; done
      for row in 1 2; do
        take mark "$card" --key $((row + 1)) --at 313,70
        for c in 0 1 2 3 4 5 6 7 8 9; do take mark "$card" --click $((33 + 40 * c)),$((70 + 40 * row)); done
      done
      take mark "$card" --key 4 --at 313,70
      for row in 0 1; do
        for c in 0 1 2 3 4; do take mark "$card" --click $((33 + 40 * c)),$((70 + 40 * row)); done
      done
      for _ in 1 2 3; do
        take game_play4 "$card" --key Return --at 313,70 --ignore "$status_band"
        "$bench/bench_latency" --window "$card" --wait "$strip" --after 1500 --timeout 60000 2>>"$work/latency.err" \
          || lat_failed=1
      done
    else
      lat_failed=1
    fi
    end_game
  done
  # figures KIND: the values kept under KIND, one a line.
  figures() { printf '%s\n' "${lat_ms[@]}" | awk -v k="$1" '$1 == k { print $2 }'; }
  # p95 KIND: the 95th percentile (nearest rank).
  p95() { figures "$1" | sort -g | awk '{ v[NR] = $1 } END { if (NR) { r = int(0.95 * NR); if (r < 0.95 * NR) r++; print v[r] } }'; }
  med() { median $(figures "$1"); }
  echo "6. From an input (XTest) to the X server's report of its change (DAMAGE), median and 95th"
  echo "   percentile over $starts fresh starts, the program and the yardstick (a push button changing its"
  echo "   text, same window size) taken in turn"
  printf '   %-34s %8s %8s   %10s   %s\n' "input" "median" "p95" "yardstick" "budget <= 2x the yardstick at the median"
  line() {
    local m y n ratio
    n=$(figures "$2" | wc -l)
    if [ "$n" -eq 0 ] || [ -z "$(figures "$3")" ]; then
      fail "the time from $1 to its change"
      return
    fi
    m=$(med "$2"); y=$(med "$3")
    ratio=$(awk -v a="$m" -v b="$y" 'BEGIN { printf "%.2f", a / b }')
    printf '   %-34s %5.2f ms %5.2f ms   %5.2f ms   %sx: %s   (%d inputs)\n' \
      "$1" "$m" "$(p95 "$2")" "$y" "$ratio" "$(verdict "$ratio" 2)" "$n"
  }
  line "a click on a number" game_click yard_click
  line "an arrow key on the card" game_arrow yard_key
  line "a bet arrow" game_bet yard_click
  line "Enter (PLAY), later games" game_play yard_key
  line "Enter (PLAY), four cards of ten" game_play4 yard_key
  line "the first PLAY after start" game_first yard_first
  if [ ${#play_pixels[@]} -gt 0 ]; then
    printf '%s\n' "${play_pixels[@]}" | sort -n | awk '{ p[NR] = $1; r[NR] = $2 } END {
      m = int((NR + 1) / 2)
      printf "   the repaint of a later PLAY: %d pixels in %d rectangles (median of %d; the window has 284,047)\n", p[m], r[m], NR }'
  fi
  [ "$lat_failed" -eq 0 ] || fail "some inputs (bench_latency: $(sort -u "$work/latency.err" | head -3 | tr '\n' ' '))"
  echo
fi

# ---- 7. The game recall's opening with 1,000 games kept ---------------------------------------------
# The player's history holds 1,000 games (Classic Keno, eight spots, random draws); on the game
# screen a click on RECALL opens the recall on the last of them, reading the history, as the first
# time in a sitting does. bench_mapwatch times from the exec of the click (xdotool, whose own start
# is counted too) to the recall window's finished look. (R does the same where a window manager
# makes the game screen the active window; this Xvfb has none.)
if want 7; then
  recall_runs=${BENCH_RECALL_RUNS:-5}
  history_file=$work/program/BenchHISTORY.KSH
  write_history() {
    local credits=5000 when balls hits
    when=$(date +%Y-%m-%dT%H:%M:%S%:z)
    {
      printf '# Vantaro game history, format 1\n'
      for _ in $(seq 1000); do
        balls=$(shuf -i 1-80 -n 20 | tr '\n' ' ')
        hits=$(printf '%s\n' $balls | awk '$1 <= 8' | wc -l)
        credits=$((credits - 1))
        printf '%s; Classic Keno; bet 1; picks 1 2 3 4 5 6 7 8; balls %s; hits %d; win 0; credits %d; auto\n' \
          "$when" "${balls% }" "$hits" "$credits"
      done
    } >"$history_file"
  }
  recall_ms=()
  for _ in $(seq "$recall_runs"); do
    write_history
    if open_card; then
      xdotool mousemove --window "$card" 532 180   # over RECALL
      sleep 0.5
      out=$("$bench/bench_mapwatch" --title "Game Recall" --painted 1000 --input -- xdotool click 1 2>/dev/null) \
        && recall_ms+=("$(field painted_ms "$out")")
    fi
    end_game
  done
  echo "7. The game recall's opening, 1,000 games kept: a click on RECALL until the recall is"
  echo "   completely painted, the history read on the way (median of $recall_runs fresh starts)"
  if [ ${#recall_ms[@]} -eq "$recall_runs" ]; then
    r=$(median "${recall_ms[@]}")
    printf '   opened in %6.1f ms   (runs: %s)   budget < 100 ms: %s\n' "$r" "${recall_ms[*]}" "$(verdict "$r" 100)"
  else
    fail "the recall's opening (its window was not painted)"
  fi
  echo
fi

exit "$failed"
