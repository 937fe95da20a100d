#!/usr/bin/env bash
# Build Vantaro (installing what is missing) and start the game. Builds the game alone, not its
# tests or benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake --build "$root/build" -j"$(nproc)" --target vantaro
# Without a desktop to show it on, the toolkit would abort with a message about reinstalling.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "play.sh: the game is built (build/bin/vantaro), but there is no desktop here to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi
exec "$root/build/bin/vantaro"
