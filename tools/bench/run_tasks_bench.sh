#!/bin/sh
# Builds and runs the benchmark of recording a drill with its tasks against recording it without them
# (see results/bench_task_recording.cpp).
#   run_tasks_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --samples N --keep]
set -eu
. "$(dirname "$0")/bench_setup.sh"
build_bench bench_task_recording
exec "$build_dir/tools/bench/results/bench_task_recording" "$@"
