#!/bin/sh
# Builds and runs the fact-map benchmark against the sqlite3 shell (see facts/bench_facts.cpp).
#   run_facts_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --tasks N --samples N --keep]
# The database goes to the system's temporary folder unless "--folder <parent>" is passed on.
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
build_bench bench_facts
exec "$build_dir/tools/bench/facts/bench_facts" "$@"
