#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it without installing it:
#   - it holds exactly the program, its sounds, help, read-me and language files, the desktop
#     entry, the metainfo with its screenshot and the icons; the desktop entry and metainfo
#     validate, the metainfo names the package's version as a release and the program's licence,
#     and the desktop entry names the program's window class;
#   - every library the program links comes from a package that Depends names, Depends names the
#     Qt plug-ins loaded at run time, and every package it names is installed here (Debian 12) in
#     a version that satisfies it;
#   - unpacked into <work>/root (dpkg -x), every library of the program is found.
# The unpacked tree is left for start_installed.sh.
#
#   check_package.sh <cpack> <build folder> <source folder> <work folder>
set -euo pipefail
cpack="$1" build="$2" source="$3" work="$4"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && "$cpack" -G DEB -B "$work" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/quentara_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single quentara_*.deb in $work"
deb="${debs[0]}"
echo "package: $(basename "$deb")"

# Contents: exactly what the program needs, nothing of the build (tests, benchmarks, ScoreQen).
id=org.quentara.Quentara
expected="$work/expected.txt"
{
    echo "./usr/bin/quentara"
    # The program's plug-ins, one for each folder of src/plugins.
    for plugin in "$source/src/plugins"/*/; do echo "./usr/lib/quentara/plugins/libquentara_$(basename "$plugin").so"; done
    for dir in sounds help readme languages; do
        for file in "$source/assets/$dir"/*; do echo "./usr/share/quentara/$(basename "$file")"; done
    done
    echo "./usr/share/applications/$id.desktop"
    echo "./usr/share/metainfo/$id.metainfo.xml"
    for file in "$source/assets/screenshots"/*; do echo "./usr/share/quentara/screenshots/$(basename "$file")"; done
    (cd "$source/assets/icons" && find hicolor -type f -printf './usr/share/icons/%p\n')
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
} | sort > "$expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort > "$work/contents.txt"
diff -u "$expected" "$work/contents.txt" || fail "the package's files differ from the expected list (- expected, + packaged)"
for size in 16 32 48 64 128 256; do
    grep -qx "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png" "$expected" || fail "no ${size}x${size} icon"
done
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" {print}' | grep . &&
    fail "files with unusual permissions"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$(dpkg-deb -f "$deb" Version)\"" "$work/root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no release of the package's version $(dpkg-deb -f "$deb" Version)"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$work/root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names not the program's licence GPL-3.0-or-later"
# Qt names the window class after the application: "Quentara".
grep -qx "StartupWMClass=Quentara" "$work/root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry names not the program's window class Quentara"

# Dependencies.
program="$work/root/usr/bin/quentara"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
names=" $(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | tr '\n' ' ') "
ldd "$program" > "$work/ldd.txt"
grep -q "not found" "$work/ldd.txt" && { cat "$work/ldd.txt" >&2; fail "a library of the program is not found"; }
# One dpkg -S for all libraries (it reads its whole database each time), under each spelling of
# the merged /usr folders, since dpkg knows a library under one of them.
candidates=()
while read -r path; do
    candidates+=("$path" "/usr$path" "${path#/usr}" "$(readlink -f "$path")")
done < <(awk '$2 == "=>" && $3 ~ /^\// {print $3}' "$work/ldd.txt")
dpkg -S "${candidates[@]}" > "$work/owners.txt" 2> /dev/null || true
for library in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
    package="$(awk -F': ' -v lib="/$library" \
        'substr($2, length($2) - length(lib) + 1) == lib {sub(/:.*/, "", $1); print $1; exit}' "$work/owners.txt")"
    [ -n "$package" ] || fail "no installed package holds $library"
    [[ "$names" == *" $package "* ]] || fail "$library comes from $package, which Depends does not name"
done
for plugin in libqt6sql6-sqlite; do
    [[ "$names" == *" $plugin "* ]] || fail "Depends does not name $plugin (a plug-in Qt loads at run time)"
done
IFS=',' read -ra clauses <<< "$depends"
for clause in "${clauses[@]}"; do
    satisfied=no
    IFS='|' read -ra choices <<< "$clause"
    for choice in "${choices[@]}"; do
        name="$(echo "$choice" | sed 's/(.*)//; s/ //g')"
        relation="$(echo "$choice" | sed -n 's/.*(\(.*\)).*/\1/p')"
        installed="$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null)" || continue
        if [ -z "$relation" ] ||
            dpkg --compare-versions "$installed" "$(echo "$relation" | awk '{print $1}' | sed 's/>=/ge/; s/<=/le/; s/>>/gt/; s/<</lt/; s/^=$/eq/')" "$(echo "$relation" | awk '{print $2}')"; then
            satisfied=yes
        fi
    done
    [ "$satisfied" = yes ] || fail "dependency not satisfied on this Debian system: $clause"
done
echo "package checked"
