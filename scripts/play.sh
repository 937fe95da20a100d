#!/usr/bin/env bash
# Build Vantaro (installing what is missing) and start the game. Builds the game alone, not its
# tests or benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake --build "$root/build" -j"$(nproc)" --target vantaro
exec "$root/build/bin/vantaro"
