#!/usr/bin/env bash
# A private MariaDB server for the services tests, in a folder of its own.
#
#   mariadb-for-tests.sh start DIR   starts it (installing its data folder in
#                                    DIR the first time) and prints, as shell
#                                    assignments to eval, VELMO_TEST_MARIADB_URL
#                                    and VELMO_TEST_MARIADB_PASSWORD, or
#                                    VELMO_TEST_MARIADB_PROBLEM with the reason
#                                    it could not be started
#   mariadb-for-tests.sh stop DIR    stops it; the data folder stays
#
# It listens on 127.0.0.1 on a port that was free (kept in DIR/port, so that
# a restart serves the same address while the port stays free) and on a
# socket in DIR; several such servers can run side by side. The user "velmo"
# with a password drawn at installation may create and drop the databases
# velmo_test_*.
set -uo pipefail

command=${1:-}
dir=${2:-}
if [ -z "$command" ] || [ -z "$dir" ]; then
    echo "usage: $0 start|stop DIR" >&2
    exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pidfile="$dir/mariadbd.pid"

problem() {
    printf "VELMO_TEST_MARIADB_PROBLEM=%q\n" "$1"
    exit 0
}

running() {
    [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null
}

port_is_free() {
    ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

if [ "$command" = stop ]; then
    if running; then
        pid=$(cat "$pidfile")
        kill "$pid"
        for _ in $(seq 300); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    exit 0
fi
[ "$command" = start ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

server=$(command -v mariadbd || echo /usr/sbin/mariadbd)
installer=$(command -v mariadb-install-db || echo /usr/bin/mariadb-install-db)
[ -x "$server" ] && [ -x "$installer" ] || problem "mariadbd or mariadb-install-db not found (Debian package mariadb-server)"
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--user=root)

if [ ! -f "$dir/password" ] || [ ! -d "$dir/data/mysql" ]; then
    rm -rf "$dir/data" "$dir/port"
    mkdir -p "$dir/tmp"
    "$installer" --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${as_root[@]}" --auth-root-authentication-method=socket \
        --auth-root-socket-user="$(id -un)" --skip-test-db >"$dir/install.log" 2>&1 \
        || problem "mariadb-install-db failed; see $dir/install.log"
    head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$dir/password"
fi
# The port of the last start, unless another program has taken it meanwhile.
if ! running && { [ ! -f "$dir/port" ] || ! port_is_free "$(cat "$dir/port")"; }; then
    rm -f "$dir/port"
    for _ in $(seq 50); do
        candidate=$((20000 + RANDOM % 40000))
        if port_is_free "$candidate"; then
            echo "$candidate" >"$dir/port"
            break
        fi
    done
    [ -f "$dir/port" ] || problem "no free port found"
fi
port=$(cat "$dir/port")
password=$(cat "$dir/password")
# Unix sockets take paths of at most 107 bytes.
socket="$dir/mariadbd.sock"
[ ${#socket} -gt 100 ] && socket=$(mktemp -u /tmp/velmo-mariadb-XXXXXX.sock)
cat >"$dir/init.sql" <<SQL
CREATE USER IF NOT EXISTS 'velmo'@'127.0.0.1' IDENTIFIED BY '$password';
CREATE USER IF NOT EXISTS 'velmo'@'localhost' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON \`velmo\\_test\\_%\`.* TO 'velmo'@'127.0.0.1';
GRANT ALL PRIVILEGES ON \`velmo\\_test\\_%\`.* TO 'velmo'@'localhost';
SQL

if ! running; then
    # A temporary folder of its own: a starting server deletes every
    # temporary table file in its folder, also another server's.
    mkdir -p "$dir/tmp"
    "$server" --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" "${as_root[@]}" --bind-address=127.0.0.1 --port="$port" \
        --socket="$socket" --pid-file="$pidfile" --log-error="$dir/error.log" --init-file="$dir/init.sql" \
        --skip-name-resolve --innodb-buffer-pool-size=64M --innodb-log-file-size=16M \
        --innodb-flush-log-at-trx-commit=2 --max-connections=400 </dev/null >/dev/null 2>&1 &
    for _ in $(seq 300); do
        if ! port_is_free "$port" && running; then
            break
        fi
        sleep 0.1
    done
    running && ! port_is_free "$port" || problem "mariadbd did not start on 127.0.0.1:$port; see $dir/error.log"
fi
printf "VELMO_TEST_MARIADB_URL=%q\n" "mysql://velmo@127.0.0.1:$port/"
printf "VELMO_TEST_MARIADB_PASSWORD=%q\n" "$password"
