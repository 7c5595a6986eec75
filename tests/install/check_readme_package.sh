#!/usr/bin/env bash
# The README's paragraph on the Debian package names the packages that the package's own
# dependencies name: the run-time plug-ins in Depends (the libraries the program links come from
# dpkg-shlibdeps and are not listed) and the recommended packages, no more and no fewer.
#
#   check_readme_package.sh <README.md> <CPackConfig.cmake>
set -euo pipefail
readme="$1" config="$2"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The package names of a CPack variable, one per line, sorted.
cpack_names() {
    sed -n "s/^set(CPACK_DEBIAN_PACKAGE_$1 \"\(.*\)\")$/\1/p" "$config" | tr ',' '\n' |
        sed 's/(.*)//; s/ //g' | grep . | sort -u
}
# The package names in backquotes in a piece of text, one per line, sorted.
quoted_names() {
    grep -o '`[a-z0-9][a-z0-9.+-]*`' | tr -d '`' | grep -E '^(lib|qt6)' | sort -u || true
}

paragraph="$(awk '/^The package installs under/ {on = 1} on && /^$/ {exit} on' "$readme" | tr '\n' ' ')"
[ -n "$paragraph" ] || fail "README.md has no paragraph beginning \"The package installs under\""
readme_depends="$(echo "${paragraph%%recommends*}" | quoted_names)"
diff -u <(cpack_names DEPENDS) <(echo "$readme_depends") ||
    fail "README.md's run-time dependencies differ from the package's Depends (- package, + README)"
case "$paragraph" in
*recommends*) ;;
*) fail "README.md's package paragraph names no recommended packages" ;;
esac
readme_recommends="$(echo "${paragraph#*recommends}" | quoted_names)"
diff -u <(cpack_names RECOMMENDS) <(echo "$readme_recommends") ||
    fail "README.md's recommended packages differ from the package's Recommends (- package, + README)"
echo "README's package section checked"
