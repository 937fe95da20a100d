#!/usr/bin/env bash
# Fuzz the readers of outside input (record and history files, roster, help topics) for a bounded
# time each.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}

# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
ensure_packages clang libclang-rt-14-dev qt6-base-dev libsdl2-dev cmake make

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DVANTARO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_record fuzz_history fuzz_roster fuzz_rtf

# Seeds: the help topics, a whole record, a history, a roster.
mkdir -p "$build/corpus/rtf" "$build/corpus/record" "$build/corpus/history" "$build/corpus/roster"
cp "$root"/src/help/topics/*.rtf "$build/corpus/rtf/"
printf '0 0 0 0 0 0 0 0 0 0\r\n%.0s' $(seq 34) > "$build/corpus/record/fresh"
printf '"Ann"\r\n"Bob Lee"\r\nCarl, Dee\r\n' > "$build/corpus/roster/three"
printf '%s\n' '# Vantaro game history, format 1' \
  '2027-01-02T19:12:38+01:00; Classic Keno; bet 2; picks 5 17 40; balls 17 5 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 18 19 20; hits 2; win 0; credits 412; hand' \
  '2027-01-02T19:13:02+01:00; Keno Wild; bet 1; picks 5 17; balls 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 79*; hits 1; win 0; credits 411; auto' \
  > "$build/corpus/history/two"
printf '%s\n' '# Vantaro game history, format 2' \
  '2027-01-02T19:40:05+01:00; Classic Keno; bet 2; picks 5 17 40 61 80 / 1 2 3 / 17 20; balls 17 5 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 18 19 20; hits 2 3 2; win 0 90 30; credits 530; hand' \
  '2027-01-02T19:41:10+01:00; Keno Wild; bet 1; picks 5 17; balls 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 79*; hits 1; win 0; credits 529; auto' \
  > "$build/corpus/history/cards"

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
status=0
for name in record history roster rtf; do
  mkdir -p "$build/crashes/$name"
  log="$build/fuzz_$name.log"
  echo "== fuzz_$name for ${seconds}s"
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" >"$log" 2>&1; then
    grep -E '^#[0-9]+.*DONE' "$log" | tail -1 || tail -1 "$log"
    echo "   no crash"
  else
    status=1
    grep -E '^#[0-9]+' "$log" | tail -1 || true
    echo "   CRASH: see $log and $build/crashes/$name/"
    grep -E 'ERROR|SUMMARY' "$log" | head -5
  fi
done
exit $status
