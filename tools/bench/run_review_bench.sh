#!/bin/sh
# Builds and runs the benchmark of a review of weak facts's first task against the ordinary mixed
# drill's (see facts/bench_review_open.cpp), on the task record of 5,000,000 tasks that the fact-map
# benchmark makes and keeps for it.
#   run_review_bench.sh [BUILD_DIR] [-- bench options: --samples N]
set -eu
. "$(dirname "$0")/bench_setup.sh"
build_bench bench_facts bench_review_open
parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT
"$build_dir/tools/bench/facts/bench_facts" --folder "$parent" --samples 1 --keep >/dev/null
program_folder=$(ls -d "$parent"/quentara-bench-*)
QT_QPA_PLATFORM=offscreen "$build_dir/tools/bench/facts/bench_review_open" --program-folder "$program_folder" "$@"
