#!/usr/bin/env bash
# Build the game and its tests with clang and the address and undefined-behaviour sanitizers in
# build-sanitize/ (installing what is missing), check src/, tests/, bench/ and fuzz/ with clang-tidy
# (the checks of .clang-tidy) and the code's layout with clang-format (.clang-format), and run the
# whole suite on that build, headless. Fails on any finding of clang-tidy or clang-format, any report of a
# sanitizer (a leak included) and any failed test. CI runs it after scripts/test.sh.
#
# The build is -O1: the sanitizers' checks stay whole, and the suite runs at a usable pace. The
# benchmarks are not built. Leaks found inside the system's libraries are let pass, each named
# with its reason in scripts/leaks.supp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=suite.sh
source "$root/scripts/suite.sh"
ensure_packages "${build_packages[@]}" "${test_packages[@]}" "${sanitize_packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DVANTARO_SANITIZE=ON -DVANTARO_WERROR=ON \
  -DBUILD_TESTING=ON -DVANTARO_BUILD_BENCHMARKS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
echo "sanitize.sh: built in ${SECONDS} s on $(nproc) cores"

# Every source file of src/ with the build's own flags (the headers of src/ come along with the
# files that include them); any finding fails.
status=0
# The code's layout is .clang-format's: any line it would change fails.
echo "clang-format over src/, tests/, bench/ and fuzz/"
if ! (cd "$root" && git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'fuzz/*.cpp' 'fuzz/*.h' | xargs -0 clang-format --dry-run --Werror); then
  echo "clang-format would lay out the above otherwise; run it with -i on those files" >&2
  status=1
fi
echo "clang-tidy over src/, tests/, bench/ and fuzz/"
# clang-tidy reads each file as it stands, without the toolkit's precompiled headers that the build
# puts in front of it, so a file that leaves out an include it needs fails here. The benchmarks
# and the fuzz targets are not built here: a tree of each, configured alone, gives their compile
# commands (the fuzz targets are a clang build of their own, VANTARO_FUZZ).
cmake -S "$root" -B "$build/bench-tree" -DCMAKE_CXX_COMPILER=clang++ -DVANTARO_BUILD_BENCHMARKS=ON \
  -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake -S "$root" -B "$build/fuzz-tree" -DCMAKE_CXX_COMPILER=clang++ -DVANTARO_FUZZ=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# tidy <tree> <folders, as a pattern>: every file of those folders that the tree compiles (a
# benchmark whose libraries are missing is neither built nor checked), with the tree's flags.
tidy() {
  local tree=$1 folders=$2
  mkdir -p "$tree/tidy"
  sed -E 's/ -Xclang -include-pch -Xclang [^ ]+//; s/ -Xclang -include -Xclang [^ ]+cmake_pch\.hxx//' \
    "$tree/compile_commands.json" >"$tree/tidy/compile_commands.json"
  grep -o '"file": "[^"]*"' "$tree/compile_commands.json" | sed -E 's/^"file": "//; s/"$//' |
    grep -E "^$root/($folders)/" | sort -u | tr '\n' '\0' |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$tree/tidy" --quiet --warnings-as-errors='*'
}
found=0
{
  tidy "$build" 'src|tests' || found=1
  tidy "$build/bench-tree" bench || found=1
  tidy "$build/fuzz-tree" fuzz || found=1
} >"$build/clang-tidy.log" 2>&1
if [ "$found" != 0 ]; then
  grep -v -e '^[0-9]* warnings\? generated\.$' -e '^[0-9]* warnings\? treated as errors$' \
    "$build/clang-tidy.log" || true
  echo "clang-tidy found the above" >&2
  status=1
fi
echo "sanitize.sh: clang-tidy done at ${SECONDS} s"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
run_suite tests.xml --output-on-failure -j"$(nproc)" -E '_wayland$' || status=1
# Under Wayland the toolkit loads Mesa's driver, which is unloaded again before the leaks are
# reported: only a stack unwound whole at each allocation still names the library that keeps it.
# That unwinding is slow, so it is for these tests alone.
ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 run_suite tests-wayland.xml --output-on-failure -j"$(nproc)" -R '_wayland$' \
  || status=1
echo "sanitize.sh: done in ${SECONDS} s"
exit $status
