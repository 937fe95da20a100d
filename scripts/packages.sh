# Sourced by the scripts: ensure_packages NAME... installs the Debian packages that are missing,
# through sudo when not root; apt-get update runs only when something is missing.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building the game needs (scripts/setup.sh).
# shellcheck disable=SC2034
build_packages=(qt6-base-dev libsdl2-dev fonts-comic-neue cmake g++ make)
