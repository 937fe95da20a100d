#!/usr/bin/env bash
# x11_session.sh [--no-window-manager] [--repeat N] COMMAND...
# Runs COMMAND on an X server of its own (Xvfb) with a window manager (openbox), as a player's
# desktop has one, and stops both afterwards; with --no-window-manager, on the bare X server, where
# no one gives a window the keyboard but the program itself; with --repeat, N times, each a fresh
# process. The command sees DISPLAY and QT_QPA_PLATFORM=xcb. Exits with the first failing status, 0
# when every run passed, 77 (the test is skipped) where the X server or the window manager is not
# installed, and 1 where either is installed and does not start.
set -u
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

window_manager=openbox
if [ "${1:-}" = --no-window-manager ]; then
  window_manager=
  shift
fi
repeat=1
if [ "${1:-}" = --repeat ]; then
  repeat=$2
  shift 2
fi

for tool in Xvfb $window_manager xprop xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed here (scripts/test.sh installs it)"
done

work=$(mktemp -d /tmp/vantaro-x11.XXXXXX)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to fd 3 once it takes connections. It must not
# reset when its last client leaves: the first look for the window manager below leaves before
# the window manager has connected, and a reset then turns the window manager away (one start in
# ten with several desktops starting at once).
Xvfb -noreset -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "$xvfb_pid" test -s "$work/display" || fail "Xvfb did not start" "$work/xvfb.log"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

warm_fonts env HOME="$work"
warm_fonts
if [ -n "$window_manager" ]; then
  HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  # The window manager is up once it has named its theme on the root window: openbox does so
  # after loading the theme and its fonts, which comes after it announces itself as the window
  # manager, and until then a window's map request waits for it.
  announced() { xprop -root _OB_THEME 2>/dev/null | grep -q '^_OB_THEME(UTF8_STRING) = '; }
  wait_for "$wm_pid" announced || fail "the window manager did not start" "$work/openbox.log"
fi

export QT_QPA_PLATFORM=xcb
for run in $(seq "$repeat"); do
  "$@"
  status=$?
  if [ "$status" -ne 0 ]; then
    [ "$repeat" -gt 1 ] && echo "x11_session: run $run of $repeat failed"
    exit "$status"
  fi
done
exit 0
