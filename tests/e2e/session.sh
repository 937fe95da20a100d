# shellcheck shell=bash
# Sourced by x11_session.sh and wayland_session.sh.

# wait_for PID TEST...: runs TEST every 50 ms until it succeeds (0), the process PID has ended
# or ten seconds have passed (1).
wait_for() {
  local pid=$1
  shift
  for _ in $(seq 200); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  "$@"
}

# skip WHAT: a tool of the desktop is not installed here; the test is skipped, with its reason.
skip() {
  echo "$(basename "$0"): $1; the test is skipped"
  exit 77
}

# fail WHAT LOG: the desktop's tools are here but it did not come up; the test fails, with its
# reason and what the tool said.
fail() {
  echo "$(basename "$0"): $1; the test fails"
  [ -n "${2:-}" ] && [ -f "$2" ] && cat "$2"
  exit 1
}

# warm_fonts COMMAND-PREFIX...: builds the font cache that the desktop's programs started with
# the same prefix will read, before the first of them starts. Where the system's cache of a font
# folder is stale, a user without a cache of their own rebuilds it in every program that starts,
# and a window manager doing so keeps the test's first window from showing.
warm_fonts() {
  "$@" fc-list >/dev/null 2>&1 || true
}
