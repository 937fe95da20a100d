#!/usr/bin/env bash
# wayland_session.sh COMMAND...
# Runs COMMAND on a headless Wayland compositor of its own (sway), with a VNC server on it (wayvnc)
# whose remote pointer and keyboard the test uses to click and type as a player would, and stops
# both afterwards. The command sees WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, SWAYSOCK (to ask the
# compositor where its windows are) and VANTARO_VNC_SOCKET. Exits with the command's status, 77
# (the test is skipped) where the compositor, the VNC server or the toolkit's Wayland platform is
# not installed, and 1 where they are installed and do not start.
#
# sway refuses to run as root; run as root (as CI does), the compositor and the VNC server run as
# the unprivileged user nobody in a folder of their own, and the test connects to them from here.
set -u
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

for tool in sway swaymsg wayvnc; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed here (scripts/test.sh installs it)"
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland*.so >/dev/null 2>&1 \
  || skip "the toolkit's Wayland platform (qt6-wayland) is not installed here"

compositor=$(mktemp -d /tmp/vantaro-wayland.XXXXXX)
client=$(mktemp -d /tmp/vantaro-wayland-client.XXXXXX)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$compositor"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$compositor" "$client"
printf 'output HEADLESS-1 resolution 1280x1024\n' >"$compositor/sway.config"
printf 'address=%s\n' "$compositor/vnc.sock" >"$compositor/wayvnc.config"
chmod 644 "$compositor/sway.config" "$compositor/wayvnc.config"

sway_pid=
vnc_pid=
cleanup() {
  [ -n "$vnc_pid" ] && kill "$vnc_pid" 2>/dev/null
  [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$compositor" "$client"
}
trap cleanup EXIT

session=(env -i HOME="$compositor" XDG_RUNTIME_DIR="$compositor" PATH="$PATH")
warm_fonts "${as_user[@]}" "${session[@]}"
warm_fonts
"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$compositor/sway.config" >"$client/sway.log" 2>&1 &
sway_pid=$!
# The compositor is up once its display and its command sockets are there.
sockets() {
  socket=$(find "$compositor" -maxdepth 1 -name 'wayland-*' -type s 2>/dev/null | head -1)
  ipc=$(find "$compositor" -maxdepth 1 -name 'sway-ipc.*.sock' -type s 2>/dev/null | head -1)
  [ -n "$socket" ] && [ -n "$ipc" ]
}
wait_for "$sway_pid" sockets || fail "the compositor did not start" "$client/sway.log"

"${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$(basename "$socket")" \
  wayvnc -C "$compositor/wayvnc.config" -u "$compositor/vnc.sock" >"$client/wayvnc.log" 2>&1 &
vnc_pid=$!
wait_for "$vnc_pid" test -S "$compositor/vnc.sock" || fail "the VNC server did not start" "$client/wayvnc.log"

unset DISPLAY
export WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR=$client SWAYSOCK=$ipc VANTARO_VNC_SOCKET=$compositor/vnc.sock
export QT_QPA_PLATFORM=wayland
"$@"
