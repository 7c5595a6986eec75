#!/bin/sh
# Builds and runs the fact-map benchmark (see facts/bench_facts.cpp): on the SQLite files of a folder
# against the sqlite3 shell, then on a private PostgreSQL server that it starts and stops itself
# (fsync on, as a real server has it) against psql.
#   run_facts_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --tasks N --samples N --keep]
# The database goes to the system's temporary folder unless "--folder <parent>" is passed on.
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
command -v psql >/dev/null || { echo "psql (Debian package postgresql) is needed as the reference" >&2; exit 1; }
build_bench bench_facts
"$build_dir/tools/bench/facts/bench_facts" "$@"
echo
start_private_server
"$build_dir/tools/bench/facts/bench_facts" --socket "$server_socket" "$@"
