#!/usr/bin/env bash
# Median time from program start to the exposed main window, for Quentara's real start-up and for
# an empty Qt main window with an MDI area, under one Xvfb server. Usage: run_startup_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:?build folder}"
runs="${2:-15}"
bench="$build/tools/bench/startup/bench_startup"
program="$build/Quentara/"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$program"/. "$work/"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    for i in \$(seq $runs); do '$bench' --empty '$work' >> '$work/empty.txt'; done
    for i in \$(seq $runs); do '$bench' --real '$work' >> '$work/real.txt'; done
" 2>/dev/null
empty=$(median < "$work/empty.txt")
real=$(median < "$work/real.txt")
echo "runs: $runs"
echo "empty main window with MDI area: ${empty} ms (median)"
echo "Quentara start-up:               ${real} ms (median)"
awk -v r="$real" -v e="$empty" 'BEGIN { printf "ratio: %.2f\n", r / e }'
