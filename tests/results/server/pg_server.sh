#!/usr/bin/env bash
# A private PostgreSQL server for the tests: a new cluster (initdb) in a temporary folder, reached
# only through a unix socket in a folder of its own, so it needs no free port and meets no other
# server. PostgreSQL refuses to run as root; run as root (as CI does), the server runs as the
# "postgres" system user, or as "nobody" where that user is missing.
#   pg_server.sh start <state folder>   starts it; <state folder>/socket then names the socket folder
#   pg_server.sh stop <state folder>    stops it and removes its folders
#   pg_server.sh halt <state folder>    stops it (as an administrator would), keeping its data
#   pg_server.sh resume <state folder>  starts a halted server again on the same socket folder
# Tests connect as the superuser "quentara" without a password (trust), and as "pupil", who must
# give the password "pupil-secret" (scram-sha-256), to show where a password comes from.
set -euo pipefail
action=${1:?start or stop}
state=${2:?state folder}

bin_dir=""
for candidate in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    if [ -x "$candidate/initdb" ]; then bin_dir=$candidate; break; fi
done
if [ -z "$bin_dir" ] && command -v initdb > /dev/null; then bin_dir=$(dirname "$(command -v initdb)"); fi
[ -n "$bin_dir" ] || { echo "no PostgreSQL server installed (Debian package postgresql)" >&2; exit 1; }

as_server() {
    if [ "$(id -u)" -ne 0 ]; then
        "$@"
    elif id postgres > /dev/null 2>&1; then
        runuser -u postgres -- "$@"
    else
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    fi
}

stop_server() {
    if [ -f "$state/folder" ]; then
        folder=$(cat "$state/folder")
        if [ -d "$folder/data" ]; then
            as_server "$bin_dir/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null 2>&1 || true
        fi
        rm -rf "$folder"
    fi
    rm -f "$state/folder" "$state/socket"
}

run_server() {
    # The tests are about locks and numbers, which a server without fsync keeps exactly as one with
    # it; PG_SERVER_DURABLE=1 (the benchmark) keeps a real server's fsync.
    durability="-c fsync=off -c full_page_writes=off"
    if [ "${PG_SERVER_DURABLE:-0}" = 1 ]; then durability=""; fi
    as_server "$bin_dir/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 \
        -o "-c listen_addresses='' -c unix_socket_directories='$1' $durability -c max_connections=120" \
        start > /dev/null || { cat "$1/server.log" >&2; exit 1; }
}

case "$action" in
stop)
    stop_server
    ;;
halt)
    folder=$(cat "$state/folder")
    as_server "$bin_dir/pg_ctl" -D "$folder/data" -m fast -w stop > /dev/null
    ;;
resume)
    run_server "$(cat "$state/folder")"
    ;;
start)
    mkdir -p "$state"
    stop_server # one left behind by an interrupted run
    # Below /tmp: the socket path must stay short, whatever the build folder is.
    folder=$(mktemp -d /tmp/quentara-pg.XXXXXX)
    echo "$folder" > "$state/folder"
    if [ "$(id -u)" -eq 0 ]; then
        if id postgres > /dev/null 2>&1; then chown postgres "$folder"; else chown nobody "$folder"; fi
    fi
    chmod 755 "$folder"
    as_server "$bin_dir/initdb" -D "$folder/data" -U quentara --auth=trust --no-sync -E UTF8 --locale=C.UTF-8 \
        > "$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
    as_server sh -c "printf '%s\n' 'local all pupil scram-sha-256' 'local all all trust' > '$folder/data/pg_hba.conf'"
    run_server "$folder"
    "$bin_dir/psql" -X -q -h "$folder" -U quentara -d postgres \
        -c "CREATE ROLE pupil LOGIN CREATEDB PASSWORD 'pupil-secret'" > /dev/null
    echo "$folder" > "$state/socket"
    echo "PostgreSQL $("$bin_dir/postgres" --version | awk '{print $3}') on the socket folder $folder"
    ;;
*)
    echo "usage: pg_server.sh start|stop|halt|resume <state folder>" >&2
    exit 2
    ;;
esac
