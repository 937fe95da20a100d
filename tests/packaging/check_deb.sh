#!/usr/bin/env bash
# The Debian package as a user gets it: its control fields, its files, and the unpacked program run
# headless from a folder its user cannot write. It must read its help topics from the installed
# share folder and keep its players in the user's data folder. Nothing is installed on the machine.
#
#   check_deb.sh PACKAGE.deb INSTALLED_PROBE TOPICS_SOURCE_DIR
set -euo pipefail
deb=$1 probe=$2 topics_src=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

# ---- Control fields ---------------------------------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
[ "$(dpkg-deb -f "$deb" Package)" = vantaro ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
# SDL is opened at run time, so it is declared by hand; the rest comes from the linked libraries.
for dep in 'libsdl2-2.0-0 (>= 2.0.12)' libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -qF "$dep" <<<"$depends" || fail "Depends lacks $dep"
done
for recommended in fonts-comic-neue qt6-wayland qt6-translations-l10n; do
  tr ',' '\n' <<<"$recommends" | sed 's/^ *//' | grep -qx "$recommended" || fail "Recommends lacks $recommended"
done

# ---- Files ------------------------------------------------------------------------------------------
work=$(mktemp -d /tmp/vantaro-deb.XXXXXX)
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
root=$work/root
dpkg-deb -x "$deb" "$root"

games=$root/usr/games
share=$root/usr/share
for f in "$games/vantaro" "$share/applications/com.quorvan.Vantaro.desktop" \
  "$share/metainfo/com.quorvan.Vantaro.metainfo.xml" "$share/icons/hicolor/scalable/apps/com.quorvan.Vantaro.svg" \
  "$share/man/man6/vantaro.6.gz" "$share/man/de/man6/vantaro.6.gz" "$share/man/es/man6/vantaro.6.gz" \
  "$share/doc/vantaro/copyright" "$share/doc/vantaro/changelog.gz" \
  "$share/vantaro/translations/vantaro_de.qm" "$share/vantaro/translations/vantaro_es.qm"; do
  [ -f "$f" ] || fail "missing in the package: ${f#"$root"}"
done
# The topics, and the German and Spanish ones under the same names in folders of their own.
topics=()
for t in "$topics_src"/*.rtf "$topics_src"/de/*.rtf "$topics_src"/es/*.rtf; do
  name=${t#"$topics_src"/}
  topics+=("$name")
  cmp -s "$t" "$share/vantaro/$name" || fail "help topic $name missing or changed"
done
[ ${#topics[@]} -gt 0 ] || fail "no help topics in $topics_src"
for language in de es; do
  for t in "$topics_src"/*.rtf; do
    [ -f "$topics_src/$language/$(basename "$t")" ] || fail "no $language topic $(basename "$t") in $topics_src"
  done
done
# The AppStream data as installed: its launchable names the menu entry that is there.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
desktop-file-validate "$share/applications/com.quorvan.Vantaro.desktop" || fail "desktop-file-validate"

# ---- The unpacked program -----------------------------------------------------------------------------
# The probe runs the program's own code from the program's folder, so it decides as the program does.
cp "$probe" "$games/installed_probe"
# The program's folder cannot be written, as under /usr. Root may write anywhere, so the programs
# run as nobody then.
chmod a-w "$games"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  owner=65534:65534
else
  owner=$(id -u):$(id -g)
fi
mkdir -m 700 "$work/home" "$work/data" "$work/runtime"
chown "$owner" "$work/home" "$work/data" "$work/runtime"
environment=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/data"
  XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8)
# A sanitizer build's settings (its leak suppressions) reach the unpacked program too.
for setting in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!setting:-}" ] || environment+=("$setting=${!setting}")
done
players=$work/data/Quorvan/Vantaro

"${run_as[@]}" "${environment[@]}" "$games/installed_probe" "${topics[@]}" >"$work/probe.out" 2>&1 \
  || { cat "$work/probe.out" >&2; fail "the probe failed"; }
cat "$work/probe.out"
grep -qxF "players $players" "$work/probe.out" || fail "players not kept in $players"
grep -qxF "translations $share/vantaro/translations" "$work/probe.out" || fail "catalogs not read from $share/vantaro/translations"
for t in "${topics[@]}"; do
  grep -qE "^topic $t $share/vantaro/$t [0-9]+$" "$work/probe.out" || fail "topic $t not read from $share/vantaro"
done
[ -s "$players/player.dat" ] || fail "no player.dat in $players"
[ -s "$players/Probe PlayerCLASSIC.KSF" ] || fail "no record in $players"

# The program itself starts from the unpacked tree and ends cleanly on SIGTERM once it is up: its
# handler, installed when the start screen is shown, is the sign that it is up.
"${run_as[@]}" "${environment[@]}" "$games/vantaro" >"$work/game.out" 2>&1 &
game=$!
up=
for _ in $(seq 600); do
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$game/status" 2>/dev/null) || mask=
  if [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )); then up=1; break; fi
  kill -0 "$game" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$up" ]; then
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" || true
  cat "$work/game.out" >&2
  fail "the unpacked program did not come up"
fi
kill -TERM "$game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || { cat "$work/game.out" >&2; fail "the unpacked program ended with $status"; }

# Nothing was written beside the program.
left=$(cd "$games" && ls -A | sort | tr '\n' ' ')
[ "$left" = "installed_probe vantaro " ] || fail "files beside the program: $left"
echo "the unpacked package reads its topics from $share/vantaro and keeps players in $players"
