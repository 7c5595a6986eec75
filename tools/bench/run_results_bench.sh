#!/bin/sh
# Builds and runs the results-database benchmark against the sqlite3 shell (see results/bench_results.cpp).
#   run_results_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --full --samples N --keep]
# The database goes to the system's temporary folder unless "--folder <parent>" is passed on.
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir="$source_dir/build-bench"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then build_dir=$1; shift; fi
[ "${1:-}" = "--" ] && shift
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUENTARA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target bench_results -j"$(nproc)" >/dev/null
exec "$build_dir/tools/bench/results/bench_results" "$@"
