#!/usr/bin/env bash
# Build Vantaro with warnings as errors (installing what is missing) and run every test headless,
# the Debian package, its lintian check and the menu entry and AppStream checks among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# Besides the build's: dpkg-dev and file for cpack's computed Depends, then the checkers of the
# package and its metadata, then the desktops the screens are also tested on: an X server with a
# window manager and the tools that type and click there, and a headless Wayland compositor with
# a VNC server for its remote input and the toolkit's Wayland platform. One call, so a fresh
# machine updates the package lists once.
ensure_packages "${build_packages[@]}" dpkg-dev file lintian desktop-file-utils appstream \
  xvfb openbox x11-utils xdotool sway wayvnc qt6-wayland
"$root/scripts/setup.sh" -DVANTARO_WERROR=ON -DBUILD_TESTING=ON
cmake --build "$root/build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
