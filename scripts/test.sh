#!/usr/bin/env bash
# Build Vantaro with warnings as errors (installing what is missing) and run every test headless,
# the Debian package, its lintian check and the menu entry and AppStream checks among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=suite.sh
source "$root/scripts/suite.sh"
# One call, so a fresh machine updates the package lists once.
ensure_packages "${build_packages[@]}" "${test_packages[@]}"
"$root/scripts/setup.sh" -DVANTARO_WERROR=ON -DBUILD_TESTING=ON
cmake --build "$root/build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
cd "$root/build"
run_suite tests.xml --output-on-failure -j"$(nproc)"
