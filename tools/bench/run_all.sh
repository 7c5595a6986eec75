#!/usr/bin/env bash
# Runs every benchmark and prints one table of ratios to the reference programs: the start-up and
# idle memory against two Qt Widgets programs (an empty MDI window, and one showing the same first
# frame), the results database, the training record, the fact map and the class report against the
# sqlite3 shell, the progress window against Qt Charts alone, the results server against SQLite files
# and psql, the class report on the server against psql, the review of weak facts' first task
# against the mixed drill's, a drill recorded with its tasks against the same drill without them.
#   run_all.sh [BUILD_DIR] [--startup "runner options"] [--results "bench options"] [--record "…"]
#              [--progress "…"] [--facts "…"] [--review "…"] [--report "…"] [--tasks "…"] [--server "…"]
# e.g. run_all.sh build-bench --startup "--runs 31" --results "--full --samples 21" for a longer run.
# The server benchmarks run on a private PostgreSQL server that they start themselves.
# The default run takes 8 minutes on a quiet machine, about 20 on a busy one. Each benchmark's own output is shown as it runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir="$(cd "$here/../.." && pwd)/build-bench"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then build_dir=$1; shift; fi
startup_options=""
results_options=""
record_options=""
progress_options=""
facts_options="--samples 11"
review_options=""
report_options="--samples 5"
tasks_options=""
server_options=""
while [ $# -gt 0 ]; do
    case "$1" in
    --startup) startup_options=$2; shift 2 ;;
    --results) results_options=$2; shift 2 ;;
    --record) record_options=$2; shift 2 ;;
    --progress) progress_options=$2; shift 2 ;;
    --facts) facts_options=$2; shift 2 ;;
    --review) review_options=$2; shift 2 ;;
    --report) report_options=$2; shift 2 ;;
    --tasks) tasks_options=$2; shift 2 ;;
    --server) server_options=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT

failed=()
# run <title> <script> <options>: one benchmark, its output shown and kept; a benchmark that fails is
# named at the end and the others still run.
run() {
    echo "== $1 =="
    # shellcheck disable=SC2086
    if ! "$here/$2" "$build_dir" -- $3 | tee -a "$log"; then
        failed+=("$1")
    fi
    echo
}
run "start-up and idle memory" run_startup_bench.sh "$startup_options"
run "results database" run_results_bench.sh "$results_options"
run "training record" run_record_bench.sh "$record_options"
run "progress window" run_progress_bench.sh "$progress_options"
run "fact map" run_facts_bench.sh "$facts_options"
run "review of weak facts" run_review_bench.sh "$review_options"
run "class report" run_report_bench.sh "$report_options"
run "tasks of a drill" run_tasks_bench.sh "$tasks_options"
run "results server" run_server_bench.sh "$server_options"

echo "== Quentara against the references (ratio = Quentara / reference) =="
grep '^RESULT|' "$log" | awk -F'|' '
    BEGIN {
        printf "| %-58s | %12s | %12s | %12s | %11s | %-16s |\n", "what", "Quentara", "reference", "ratio median", "ratio p90", "goal"
        printf "|%s|%s|%s|%s|%s|%s|\n", "------------------------------------------------------------", "--------------", "--------------", "--------------", "-------------", "------------------"
    }
    { printf "| %-58s | %8.2f %-3s | %8.2f %-3s | %12.2f | %11.2f | %-16s |\n", $2, $4, $3, $5, $3, $6, $7, $8 }'
# -- start-up references and load averages --
echo "(start-up and memory: [empty] reference = an empty Qt Widgets MDI main window, [same frame] reference = a"
echo " plain Qt Widgets program showing the same menus, tool row, pictures and status bar;"
echo " database, training record, class report: reference = the sqlite3 shell doing the same work, repeated in one run;"
echo " progress window: reference = Qt Charts alone drawing the same chart from memory;"
echo " fact map: reference = the sqlite3 shell running the same query, repeated in one run;"
echo " class report on the server: reference = psql running the same statement on the same server;"
echo " review of weak facts: reference = the ordinary mixed drill's first task, in the same program;"
echo " tasks of a drill: reference = the same drill recorded without its tasks;"
echo " server recording: reference = SQLite files in a local folder, ratio = server / SQLite, higher is better;"
echo " server ranking: reference = psql running the same query on the same server)"
echo "load average (1, 5, 15 min) at the end of each benchmark:"
grep '^LOAD|' "$log" | awk -F'|' '{ printf "  %-20s %s\n", $2, $3 }'
if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAILED (no figures above): %s\n' "${failed[@]}"
    exit 1
fi
