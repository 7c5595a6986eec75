#!/usr/bin/env bash
# The program folder that the build makes and users copy holds the program and its files only: no
# other program (benchmarks, test helpers) and nothing of the build; its plug-ins are its own.
#
#   check_program_folder.sh <program folder>
set -euo pipefail
folder="$1"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$folder/quentara" ] || fail "no program $folder/quentara"
# The program's own plug-ins (plugins/libquentara_*.so) belong to it.
[ -f "$folder/plugins/libquentara_sound.so" ] || fail "no sound plug-in $folder/plugins/libquentara_sound.so"
others="$(cd "$folder" && find . -type f ! -path ./quentara ! -path './plugins/libquentara_*.so' \
    \( -perm -u+x -o -name '*.so*' \) -print | sort)"
[ -z "$others" ] || fail "the program folder holds programs besides quentara:
$others"
echo "program folder checked"
