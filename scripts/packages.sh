# shellcheck shell=bash
# Sourced by the scripts: ensure_packages NAME... installs the Debian packages that are missing,
# as root or through sudo; apt-get update runs only when something is missing. Without root and
# without sudo it says the line to run as root, and stops the script.
#
# After an install the system's font caches are brought up to date (fc-cache -s): Debian writes
# the X font index (fonts.dir) into the Type1 folder of fonts-urw-base35 after fontconfig has
# cached that folder, so its cache is stale, and every program of a user without a cache of
# their own (the window manager of the desktop tests among them) rebuilds it as it starts.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Without root and without sudo they cannot be installed from here. As root, run:" >&2
      echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]} && fc-cache -s" >&2
      echo "and then this script again." >&2
      exit 1
    fi
    # sudo resets the environment: the setting that keeps apt-get from asking goes through env.
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  "${as_root[@]}" fc-cache -s
}

# What building the game needs (scripts/setup.sh).
# shellcheck disable=SC2034
build_packages=(qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libsdl2-dev fonts-comic-neue cmake g++ make)

# What scripts/bench.sh needs besides the build: an X server of its own, the input tool, the
# headers of the X extensions its probes use (XDamage and XTest for the latency; libxcb for the
# start-up), the screen font.
# shellcheck disable=SC2034
bench_packages=(xvfb xauth libxcb1-dev libxdamage-dev libxtst-dev xdotool fonts-comic-neue)

# What the suite needs besides the build (scripts/test.sh, scripts/sanitize.sh): dpkg-dev and file
# for cpack's computed Depends, then the checkers of the package and its metadata, then the
# desktops the screens are also tested on: an X server with a window manager and the tools that
# type and click there, and a headless Wayland compositor with a VNC server for its remote input
# and the toolkit's Wayland platform.
# shellcheck disable=SC2034
test_packages=(dpkg-dev file lintian desktop-file-utils appstream
  xvfb openbox x11-utils xdotool sway wayvnc qt6-wayland)

# The sanitizer build and the checks of the code (scripts/sanitize.sh): clang with its sanitizer
# runtimes, llvm-symbolizer for the reports' stacks, clang-tidy, and clang-format with git to list
# the files it checks.
# shellcheck disable=SC2034
sanitize_packages=(clang libclang-rt-14-dev llvm clang-tidy clang-format git)
