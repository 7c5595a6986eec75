#!/usr/bin/env bash
# The program folder that the build makes and users copy holds the program and its files only: no
# other program (benchmarks, test helpers) and nothing of the build.
#
#   check_program_folder.sh <program folder>
set -euo pipefail
folder="$1"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$folder/quentara" ] || fail "no program $folder/quentara"
others="$(cd "$folder" && find . -type f ! -path ./quentara \( -perm -u+x -o -name '*.so*' \) -print | sort)"
[ -z "$others" ] || fail "the program folder holds programs besides quentara:
$others"
echo "program folder checked"
