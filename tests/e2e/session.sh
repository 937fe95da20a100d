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

# skip WHAT LOG: the desktop could not be had here; the test is skipped, with its reason.
skip() {
  echo "$(basename "$0"): $1; the test is skipped"
  [ -n "${2:-}" ] && [ -f "$2" ] && cat "$2"
  exit 77
}
