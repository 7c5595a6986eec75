#!/bin/sh
# Builds and runs the benchmark of recording a drill with its tasks against recording it without them
# (see results/bench_task_recording.cpp): on the SQLite files of a folder, then on a private
# PostgreSQL server that it starts and stops itself, with fsync on as a real server has it.
#   run_tasks_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --samples N --keep]
set -eu
. "$(dirname "$0")/bench_setup.sh"
build_bench bench_task_recording
"$build_dir/tools/bench/results/bench_task_recording" "$@"
echo
start_private_server
"$build_dir/tools/bench/results/bench_task_recording" --socket "$server_socket" "$@"
