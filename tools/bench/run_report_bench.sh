#!/bin/sh
# Builds and runs the class report benchmark against the sqlite3 shell (see report/bench_classreport.cpp).
#   run_report_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --samples N --keep]
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
build_bench bench_classreport
exec "$build_dir/tools/bench/report/bench_classreport" "$@"
