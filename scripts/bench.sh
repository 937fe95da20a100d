#!/usr/bin/env bash
# The performance figures, each next to its budget: start-up and memory against a minimal Qt Widgets
# window, idle processor time on the start screen and on the game screen, and the pace of a draw.
# Measured on a real X server (an Xvfb of our own). Exits 0 when every figure was measured, whether
# or not it is within its budget; non-zero when one could not be measured.
#
#   scripts/bench.sh            uses build/ (configured by scripts/setup.sh)
#   BENCH_BUILD_DIR=dir scripts/bench.sh
#   BENCH_RUNS=7                runs per start-up figure (the median is taken)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build}
runs=${BENCH_RUNS:-7}

# ---- What the measurement needs --------------------------------------------------------------------
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
ensure_packages xvfb xauth libxcb1-dev

# The benchmarks are an option of the build: make sure it is on.
if [ -n "${BENCH_BUILD_DIR:-}" ]; then
  cmake -S "$root" -B "$build" -DVANTARO_BUILD_BENCHMARKS=ON >/dev/null
else
  "$root/scripts/setup.sh" -DVANTARO_BUILD_BENCHMARKS=ON
fi
cmake --build "$build" -j"$(nproc)" --target vantaro benchmarks >/dev/null
bench=$build/bench
for tool in bench_mapwatch bench_minimal_window bench_session bench_draw; do
  if [ ! -x "$bench/$tool" ]; then
    echo "bench.sh: $bench/$tool was not built (bench_mapwatch needs the libxcb headers)" >&2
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
cp "$build/bin/vantaro" "$work/program/"
game=$work/program/vantaro
start_title="Vantaro by Quorvan"
minimal_title="bench minimal window"

failed=0
fail() {
  echo "bench.sh: could not measure: $*" >&2
  failed=1
}
# The value of "name value" in the output given.
field() { awk -v k="$1" '$1 == k { print $2; exit }' <<<"$2"; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
# within VALUE BUDGET (value <= budget), under VALUE BUDGET (value < budget)
within() { awk -v v="$1" -v b="$2" 'BEGIN { print (v <= b ? "met" : "MISSED") }'; }
under() { awk -v v="$1" -v b="$2" 'BEGIN { print (v < b ? "met" : "MISSED") }'; }

echo "Vantaro benchmarks on Xvfb :$display ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
echo

# ---- 1. Start-up to the start screen shown ---------------------------------------------------------
# From exec to the map of the window, as the X server reports it; the first run of each is a warm-up.
"$bench/bench_mapwatch" --title "$minimal_title" -- "$bench/bench_minimal_window" >/dev/null 2>&1 || true
"$bench/bench_mapwatch" --title "$start_title" -- "$game" >/dev/null 2>&1 || true
minimal_ms=() start_ms=() splash_ms=()
for _ in $(seq "$runs"); do
  out=$("$bench/bench_mapwatch" --title "$minimal_title" -- "$bench/bench_minimal_window" 2>/dev/null) \
    && minimal_ms+=("$(field map_ms "$out")")
  out=$("$bench/bench_mapwatch" --title "$start_title" -- "$game" 2>/dev/null) \
    && start_ms+=("$(field map_ms "$out")")
  # The splash is the first window the game maps.
  out=$("$bench/bench_mapwatch" -- "$game" 2>/dev/null) && splash_ms+=("$(field map_ms "$out")")
done
echo "1. Start-up to the start screen shown (exec to the window mapped, median of $runs)"
if [ ${#minimal_ms[@]} -eq "$runs" ] && [ ${#start_ms[@]} -eq "$runs" ]; then
  m=$(median "${minimal_ms[@]}")
  s=$(median "${start_ms[@]}")
  ratio=$(awk -v a="$s" -v b="$m" 'BEGIN { printf "%.2f", a / b }')
  printf '   minimal Qt Widgets window  %7.1f ms   (runs: %s)\n' "$m" "${minimal_ms[*]}"
  printf '   Vantaro start screen       %7.1f ms   (runs: %s)\n' "$s" "${start_ms[*]}"
  [ ${#splash_ms[@]} -gt 0 ] && printf '   (its splash, shown first   %7.1f ms)\n' "$(median "${splash_ms[@]}")"
  printf '   ratio %sx                  budget within 1.2x: %s\n' "$ratio" "$(within "$ratio" 1.2)"
else
  fail "start-up (a window was not mapped)"
fi
echo

# ---- 2. Resident memory after 100 games ------------------------------------------------------------
echo "2. Resident memory after a session of 100 games (VmRSS)"
minimal_out=$("$bench/bench_mapwatch" --title "$minimal_title" --settle 1000 --rss -- "$bench/bench_minimal_window" 2>/dev/null) || true
# bench_session also gives figure 3's game screen: the result of the last game blinks for 10 s.
session_out=$("$bench/bench_session" 100 10000 2>"$work/session.err") || { cat "$work/session.err" >&2; true; }
minimal_kb=$(field rss_kb "$minimal_out")
session_kb=$(field session_rss_kb "$session_out")
if [ -n "$minimal_kb" ] && [ -n "$session_kb" ]; then
  card_kb=$(field card_rss_kb "$session_out")
  ten_kb=$(field rss_after_10_kb "$session_out")
  diff_mb=$(awk -v a="$session_kb" -v b="$minimal_kb" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
  printf '   minimal Qt Widgets window  %7.1f MiB\n' "$(awk -v k="$minimal_kb" 'BEGIN { print k / 1024 }')"
  printf '   Vantaro after 100 games    %7.1f MiB  (game screen shown %.1f MiB, after 10 games %.1f MiB; %s s of play)\n' \
    "$(awk -v k="$session_kb" 'BEGIN { print k / 1024 }')" "$(awk -v k="$card_kb" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$ten_kb" 'BEGIN { print k / 1024 }')" "$(field session_seconds "$session_out")"
  printf '   difference %s MiB            budget within 25 MB: %s\n' "$diff_mb" "$(within "${diff_mb#+}" 25)"
else
  fail "resident memory"
fi
echo

# ---- 3. Idle processor time ------------------------------------------------------------------------
echo "3. Idle processor time, share of one core over 10 s"
start_out=$("$bench/bench_mapwatch" --title "$start_title" --settle 1000 --cpu 10000 -- "$game" 2>/dev/null) || true
start_cpu=$(field cpu_percent "$start_out")
blink_cpu=$(field blink_cpu_percent "$session_out")
if [ -n "$start_cpu" ]; then
  printf '   start screen (100 ms hints)       %6.2f %%   budget under 1 %%: %s\n' "$start_cpu" "$(under "$start_cpu" 1)"
else
  fail "idle processor time on the start screen"
fi
if [ -n "$blink_cpu" ]; then
  printf '   game screen, result blinking      %6.2f %%   budget under 1 %%: %s\n' "$blink_cpu" "$(under "$blink_cpu" 1)"
else
  fail "idle processor time on the game screen"
fi
echo

# ---- 4. The pace of a draw -------------------------------------------------------------------------
echo "4. The pace of a draw: (20 + rejected attempts) x the pause of the level"
if draw_out=$("$bench/bench_draw" 1 5 2>/dev/null) || [ -n "${draw_out:-}" ]; then
  sed 's/^/   /' <<<"$draw_out"
  [ "$(grep -c '^[15] ' <<<"$draw_out")" -eq 2 ] || fail "the pace of a draw"
else
  fail "the pace of a draw"
fi

exit "$failed"
