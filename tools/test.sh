#!/usr/bin/env bash
# Builds Quentara and all its tests (installing what they need) and runs every test under CTest.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh" --tests

# ccache finds the same objects from any clone of the project (paths relative to the top folder).
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1

build="$top/build/test"
# Warnings are errors where QUENTARA_WERROR=ON asks for it (CI); a user's newer compiler is not stopped.
options=(-DCMAKE_BUILD_TYPE=Debug -DQUENTARA_WERROR="${QUENTARA_WERROR:-OFF}")
if [ "${1:-}" = "--sanitize" ]; then
    build="$top/build/sanitize"
    options+=(-DQUENTARA_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake -S "$top" -B "$build" "${options[@]}" > /dev/null
cmake --build "$build" --target format-check
cmake --build "$build" -j"$(nproc)"

# A sound server with an output gives the sound test a real audio output; where none can be
# started, that test is skipped and says why.
"$top/tools/sound-server.sh"

cd "$build"
ctest --output-on-failure -j"$(nproc)"
