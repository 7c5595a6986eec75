#!/bin/sh
# Builds and runs the class report benchmark (see report/bench_classreport.cpp): first against the
# sqlite3 shell on SQLite files, then against psql on a private PostgreSQL server that it starts and
# stops itself, with fsync on as a real server has it.
#   run_report_bench.sh [BUILD_DIR] [-- bench options: --folder <parent> --samples N --keep]
# (--folder and --keep concern the SQLite files; --samples both parts.)
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed as the reference" >&2; exit 1; }
command -v psql >/dev/null || { echo "psql (Debian package postgresql) is needed as the server's reference" >&2; exit 1; }
build_bench bench_classreport
"$build_dir/tools/bench/report/bench_classreport" "$@"
echo
echo "== on a PostgreSQL server =="
start_private_server
"$build_dir/tools/bench/report/bench_classreport" --socket "$server_socket" "$@"
