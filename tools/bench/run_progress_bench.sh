#!/usr/bin/env bash
# Builds and runs the progress-window benchmark (see progress/bench_progress.cpp): opening the chart
# of a pair with 10,000 results against Qt Charts alone drawing the same chart.
#   run_progress_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --samples N --keep]
# Without a display it runs under its own Xvfb server, as the start-up benchmark does.
set -euo pipefail
. "$(dirname "$0")/bench_setup.sh"
build_bench bench_progress
bench=("$build_dir/tools/bench/progress/bench_progress" "$@")
if [ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ]; then
    exec "${bench[@]}"
fi
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "${bench[@]}"
