#!/usr/bin/env bash
# Start-up time and idle memory of Quentara against a minimal Qt Widgets program (see
# startup/startup_runner.py). Builds what it needs in a Release build folder first.
#   run_startup_bench.sh [BUILD_DIR] [-- runner options: --runs N --warmup N --memory-runs N --timeout S]
# Without a display it runs under its own Xvfb server.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir="$source_dir/build-bench"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then build_dir=$1; shift; fi
[ "${1:-}" = "--" ] && shift
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUENTARA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target bench_startup reference_window quentara -j"$(nproc)" >/dev/null
# A desktop has a sound server; without one the program's first start stops at its no-sound message.
"$source_dir/tools/sound-server.sh"
runner=("python3" "$source_dir/tools/bench/startup/startup_runner.py" "$build_dir" "$@")
if [ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ]; then
    exec "${runner[@]}"
fi
# The window system of the runs: one Xvfb server for all of them, as a desktop has one.
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "${runner[@]}"
