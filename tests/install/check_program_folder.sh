#!/usr/bin/env bash
# The program folder that the build makes and users copy holds the program, its plug-ins and its
# files only: no other program (benchmarks, test helpers) and nothing of the build.
#
#   check_program_folder.sh <program folder>
set -euo pipefail
folder="$1"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$folder/quentara" ] || fail "no program $folder/quentara"
# Besides the program, only its own plug-ins, in plugins/.
[ -f "$folder/plugins/libquentara_sound.so" ] || fail "no sound plug-in $folder/plugins/libquentara_sound.so"
others="$(cd "$folder" && find . -type f ! -path ./quentara ! -path './plugins/libquentara_*.so' \
    \( -perm -u+x -o -name '*.so*' \) -print | sort)"
[ -z "$others" ] || fail "the program folder holds programs besides quentara:
$others"
echo "program folder checked"
