#!/usr/bin/env bash
# Shared by play.sh, test.sh and bench.sh: install what the game needs to build, then configure
# build/ with the cmake options given. The caller builds what it needs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
ensure_packages "${build_packages[@]}"

# compile_commands.json, for clang-tidy and editors.
cmake -S "$root" -B "$root/build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
