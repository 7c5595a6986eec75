# Sourced by the run_*_bench.sh scripts, with their arguments: takes an optional build folder and
# a "--" off the front (what is left are the benchmark's own options) and gives build_bench, which
# builds targets in that Release build folder, with the benchmarks switched on, and
# start_private_server, which starts the private PostgreSQL server of a script's server part.
#   run_X_bench.sh [BUILD_DIR] [-- options]
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir="$source_dir/build-bench"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    build_dir=$1
    shift
fi
if [ "${1:-}" = "--" ]; then
    shift
fi

build_bench() {
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUENTARA_BUILD_TESTS=OFF -DQUENTARA_BENCHMARKS=ON >/dev/null
    cmake --build "$build_dir" --target "$@" -j"$(nproc)" >/dev/null
}

# Starts a private PostgreSQL server with fsync on, as a real server has it, stopped and removed when
# the script ends; $server_socket is the folder of its socket.
start_private_server() {
    server_state=$(mktemp -d)
    trap '"$source_dir/tests/results/server/pg_server.sh" stop "$server_state"; rm -rf "$server_state"' EXIT
    PG_SERVER_DURABLE=1 "$source_dir/tests/results/server/pg_server.sh" start "$server_state" >/dev/null
    server_socket=$(cat "$server_state/socket")
}
