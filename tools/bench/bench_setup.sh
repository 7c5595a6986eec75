# Sourced by the run_*_bench.sh scripts, with their arguments: takes an optional build folder and
# a "--" off the front (what is left are the benchmark's own options) and gives build_bench, which
# builds targets in that Release build folder, with the benchmarks switched on.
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
