#!/usr/bin/env bash
# The set-up scripts' installing of missing packages, as a user who is not root meets it: without
# sudo it says the exact line to run as root and stops with a non-zero code; with sudo it hands
# apt-get the non-interactive setting through sudo's reset of the environment, and brings the
# system's font caches up to date after the install. A package that
# cannot exist stands for the missing one; nothing is installed.
#
#   check_setup_scripts.sh SCRIPTS_DIR
set -uo pipefail
scripts=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d /tmp/vantaro-setup.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$scripts/packages.sh" "$work/"
# A PATH of the few tools the function uses, with or without a sudo that only notes its arguments.
mkdir "$work/bin" "$work/bin-sudo"
for tool in bash dpkg dpkg-query id env cat; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
  ln -s "$(command -v "$tool")" "$work/bin-sudo/$tool"
done
printf '#!%s\necho "$*" >>"%s/sudo.log"\n' "$(command -v bash)" "$work" >"$work/bin-sudo/sudo"
chmod 755 "$work/bin-sudo/sudo"
touch "$work/sudo.log"
chmod 666 "$work/sudo.log"

as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
missing=vantaro-no-such-package
run() {
  "${as_user[@]}" env -i PATH="$1" HOME="$work" bash -c \
    "cd '$work' && source ./packages.sh && ensure_packages bash $missing && echo 'went on'"
}

said=$(run "$work/bin" 2>&1)
status=$?
echo "$said"
[ "$status" -ne 0 ] || fail "without sudo the script went on (status $status)"
grep -qxF "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing && fc-cache -s" <<<"$said" \
  || fail "without sudo the line to run as root was not said"
grep -q 'went on' <<<"$said" && fail "without sudo the script went on after the message"

said=$(run "$work/bin-sudo" 2>&1) || fail "with sudo the install failed: $said"
expected="env DEBIAN_FRONTEND=noninteractive apt-get update
env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fc-cache -s"
[ "$(cat "$work/sudo.log")" = "$expected" ] || fail "sudo was given: $(cat "$work/sudo.log")"
echo "the set-up scripts tell a user without sudo what to run, and pass the setting through sudo"
