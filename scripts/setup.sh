#!/usr/bin/env bash
# Shared by play.sh and test.sh: install what is missing, then configure and build into build/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
ensure_packages qt6-base-dev libsdl2-dev fonts-comic-neue cmake g++ make

cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
