#!/usr/bin/env bash
# Start-up time and idle memory of Quentara against two Qt Widgets programs, an empty MDI window and
# one that shows the same first frame (see startup/startup_runner.py). Builds what it needs in a Release build folder first.
#   run_startup_bench.sh [BUILD_DIR] [-- runner options: --runs N --warmup N --memory-runs N --timeout S]
# Without a display it runs under its own Xvfb server.
set -euo pipefail
. "$(dirname "$0")/bench_setup.sh"
build_bench bench_startup reference_window same_frame_reference quentara
# A desktop has a sound server; without one the program's first start stops at its no-sound message.
"$source_dir/tools/sound-server.sh"
runner=("python3" "$source_dir/tools/bench/startup/startup_runner.py" "$build_dir" "$@")
if [ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ]; then
    exec "${runner[@]}"
fi
# The window system of the runs: one Xvfb server for all of them, as a desktop has one.
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "${runner[@]}"
