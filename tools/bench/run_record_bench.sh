#!/bin/sh
# Builds and runs the training-record benchmark against the sqlite3 shell (see results/bench_training_record.cpp).
#   run_record_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --samples N --keep]
# The database goes to the system's temporary folder unless "--folder <parent>" is passed on.
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
build_bench bench_training_record
exec "$build_dir/tools/bench/results/bench_training_record" "$@"
