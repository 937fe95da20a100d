#!/usr/bin/env bash
# Build Vantaro (installing what is missing) and start the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
exec "$root/build/bin/vantaro"
