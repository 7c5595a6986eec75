#!/bin/sh
# Builds and runs the results-database benchmark against the sqlite3 shell (see results/bench_results.cpp).
#   run_results_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --full --samples N --keep]
# The database goes to the system's temporary folder unless "--folder <parent>" is passed on.
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
build_bench bench_results
exec "$build_dir/tools/bench/results/bench_results" "$@"
