#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quentara need. Quick when all
# are there already: apt-get runs only for what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format ccache
    # Qt Charts needs the OpenGL development files, which qt6-charts-dev does not pull in itself.
    qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql libqt6svg6 qt6-qpa-plugins
    libsodium-dev libsqlite3-dev libpq-dev qt6-translations-l10n
    # lrelease and lupdate, and the CMake package (Qt6LinguistTools, in qt6-tools-dev) that runs them.
    qt6-l10n-tools qt6-tools-dev
)
if [ "${1:-}" = "--tests" ]; then
    # A sound server with a null output, so that one test can load and play the real sound files;
    # the sqlite3 shell for the database benchmark; what builds and checks the Debian package
    # (dpkg-shlibdeps and file for CPack, the validators of the desktop entry and the metainfo); a
    # PostgreSQL server (and psql) that the tests of the server back end start on a private socket;
    # pdftotext, which reads back the text of a printed ranking.
    packages+=(pulseaudio pulseaudio-utils sqlite3 dpkg-dev file desktop-file-utils appstream postgresql poppler-utils)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
