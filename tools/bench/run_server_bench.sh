#!/bin/sh
# Builds and runs the results-server benchmark (see server/bench_server.cpp) on a private PostgreSQL
# server that it starts and stops itself, with fsync on as a real server has it.
#   run_server_bench.sh [BUILD_DIR] [-- bench options: --samples N --clients N --records R --results N]
set -eu
. "$(dirname "$0")/bench_setup.sh"
command -v psql >/dev/null || { echo "psql (Debian package postgresql) is needed as the reference" >&2; exit 1; }
build_bench bench_server
start_private_server
"$build_dir/tools/bench/server/bench_server" --socket "$server_socket" "$@"
