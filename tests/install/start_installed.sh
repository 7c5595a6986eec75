#!/usr/bin/env bash
# Starts the program unpacked from the Debian package (by check_package.sh) with a fresh home
# folder and the offscreen platform, and checks that it comes up: its main window opens the results
# database, which the first start makes in the user's data folder, while nothing is written into
# the unpacked tree. The program runs from the tree as installed, so it finds its sounds and help
# in share/quentara/ beside bin/.
#
# A fresh home folder has no settings yet, so a machine without sound output would show the
# message that says so, and wait for a click that never comes; the test then cannot see the main
# window and is skipped. tools/test.sh starts a sound server with a null output.
#
#   start_installed.sh <work folder>
set -euo pipefail
work="$1"
root="$work/root"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -x "$root/usr/bin/quentara" ] || fail "no unpacked program in $root"
[ -n "$(find "$root/usr/lib" -path '*/quentara/plugins/libquentara_sound.so' 2> /dev/null)" ] ||
    fail "no sound plug-in under $root/usr/lib"

server="$(pactl info 2> /dev/null | sed -n 's/^Server String: //p')" || true
if [ -z "$server" ]; then
    echo "SKIP: no sound server (pactl info fails); the first start would wait at the no-sound message"
    exit 77
fi
case "$server" in /*) server="unix:$server" ;; esac
cookie="${PULSE_COOKIE:-$HOME/.config/pulse/cookie}"

home="$work/home"
rm -rf "$home"
mkdir -p "$home"
find "$root" -printf '%p %s %T@\n' | sort > "$work/tree-before.txt"

env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY \
    HOME="$home" QT_QPA_PLATFORM=offscreen PULSE_SERVER="$server" PULSE_COOKIE="$cookie" \
    "$root/usr/bin/quentara" > "$work/program.log" 2>&1 &
pid=$!
user="$home/.local/share/Quentara"
for _ in $(seq 1 200); do
    [ -e "$user/ScoreQen/Namen.DB" ] && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
# After the first frame the first start connects to the sound output through the sound plug-in.
sleep 1
running=yes
kill -0 "$pid" 2> /dev/null || running=no
kill "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true

[ "$running" = yes ] || { cat "$work/program.log" >&2; fail "the program ended by itself"; }
[ -d "$user/ScoreQen/NetDir" ] || { cat "$work/program.log" >&2; fail "no user folder $user/ScoreQen/NetDir"; }
[ -e "$user/ScoreQen/Namen.DB" ] ||
    { cat "$work/program.log" >&2; fail "the main window did not open the database in $user/ScoreQen within 20 s"; }
! grep -q "sound plug-in cannot be loaded" "$work/program.log" ||
    { cat "$work/program.log" >&2; fail "the installed program did not load its sound plug-in"; }
find "$root" -printf '%p %s %T@\n' | sort | diff -u "$work/tree-before.txt" - ||
    fail "the program wrote into the installed tree"
echo "the installed program came up and keeps its files in $user"
