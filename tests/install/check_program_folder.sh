#!/usr/bin/env bash
# The program folder that the build makes and users copy holds the program, its plug-ins and its
# files only: no other program (benchmarks, test helpers) and nothing of the build. The program
# links none of the libraries that its plug-ins carry.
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
# The libraries that only a plug-in loads, when a feature first needs it, are not linked by the
# program itself.
needed="$(objdump -p "$folder/quentara" | awk '$1 == "NEEDED" {print $2}')"
for library in libQt6Multimedia libQt6Charts libQt6PrintSupport; do
    if grep -q "^$library" <<< "$needed"; then
        fail "the program links $library, which only its plug-in may load"
    fi
done
echo "program folder checked"
