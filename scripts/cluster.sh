#!/usr/bin/env bash
# A private three-node MariaDB Galera cluster on loopback, three services
# processes that each list every node, and HAProxy in front of them, all on
# this machine.
#
#   scripts/cluster.sh up       starts everything (the database nodes the first
#                               time from scratch: the first bootstraps the
#                               cluster, the others join it with an rsync state
#                               transfer) and prints the address to put in
#                               velmo.ini
#   scripts/cluster.sh status   one line per process: ROLE PID PORT
#   scripts/cluster.sh down     stops what up started, and nothing else
#   scripts/cluster.sh start ROLE   starts one member again as up did (db2,
#                               services1, haproxy, …), e.g. after it was killed
#
# Everything lives in VELMO_CLUSTER_DIR (default build/cluster): each node's
# data folder, logs and process ids, the ports chosen at the first up and the
# database password. VELMO_SERVICES_BIN names the services program (default
# build/services/velmo-services). Needs the Debian packages mariadb-server,
# galera-4, rsync and haproxy (scripts/bootstrap.sh installs them).
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
DIR=${VELMO_CLUSTER_DIR:-$ROOT/build/cluster}
SERVICES_BIN=${VELMO_SERVICES_BIN:-$ROOT/build/services/velmo-services}
NODES=3
PROCESSES=3

die() { echo "cluster.sh: $*" >&2; exit 1; }
port_is_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
pid_file() { case $1 in db*) echo "$DIR/$1/mariadbd.pid" ;; *) echo "$DIR/$1.pid" ;; esac; }
pid_of() { local file; file=$(pid_file "$1"); [ -f "$file" ] && cat "$file"; }
alive() { local pid; pid=$(pid_of "$1") && [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }

# Ports of every member, drawn once and kept in DIR/ports ("NAME PORT" lines).
ensure_ports() {
    [ -f "$DIR/ports" ] && return 0
    # Below the range the system draws the local ports of outgoing
    # connections from, so that no connection takes one before its server.
    local low
    low=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
    [ "$low" -gt 12000 ] || low=61000
    local taken=" " name port i
    for name in db1 db2 db3 galera1 galera2 galera3 ist1 ist2 ist3 sst1 sst2 sst3 services1 services2 services3 haproxy; do
        for i in $(seq 100); do
            port=$((10000 + RANDOM % (low - 10000)))
            [[ $taken == *" $port "* ]] && continue
            port_is_free "$port" && break
        done
        taken+="$port "
        echo "$name $port" >> "$DIR/ports.new"
    done
    mv "$DIR/ports.new" "$DIR/ports"
}
port() { awk -v n="$1" '$1 == n { print $2 }' "$DIR/ports"; }
node_list() {  # 127.0.0.1:P1,127.0.0.1:P2,127.0.0.1:P3
    local i list=()
    for i in $(seq $NODES); do list+=("127.0.0.1:$(port "db$i")"); done
    (IFS=,; echo "${list[*]}")
}
gcomm_list() {
    local i list=()
    for i in $(seq $NODES); do list+=("127.0.0.1:$(port "galera$i")"); done
    (IFS=,; echo "${list[*]}")
}
wait_for() {  # wait_for SECONDS COMMAND...: true once the command succeeds
    local tries=$(( $1 * 10 ))
    shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}
# Running as root, the nodes run as the mysql user: the rsync state transfer
# runs as the node does, and an rsync daemon started by root would read and
# write as nobody.
DB_USER=()
[ "$(id -u)" -eq 0 ] && DB_USER=(--user=mysql)
node_up() { alive "db$1" && synced "$1"; }
node_gone() { ! alive "db$1"; }
sql() {  # sql NODE STATEMENT: as root over the node's socket
    mariadb --no-defaults --socket="$DIR/db$1/mariadbd.sock" -u root -N -B -e "$2" 2>/dev/null
}
synced() { [ "$(sql "$1" "SHOW STATUS LIKE 'wsrep_local_state_comment'" | cut -f2)" = Synced ]; }

start_db() {  # start_db N [bootstrap]
    local n=$1 bootstrap=${2:-} node=$DIR/db$1
    alive "db$n" && return 0
    mkdir -p "$node"
    if [ ! -d "$node/data/mysql" ]; then
        mariadb-install-db --no-defaults --datadir="$node/data" "${DB_USER[@]}" --auth-root-authentication-method=socket \
            --auth-root-socket-user="$(id -un)" --skip-test-db > "$node/install.log" 2>&1 \
            || die "mariadb-install-db failed for db$n; see $node/install.log"
    fi
    local extra=()
    if [ "$bootstrap" = bootstrap ]; then
        cp "$DIR/init.sql" "$node/init.sql"
        extra+=(--wsrep-new-cluster --init-file="$node/init.sql")
        # A cluster started anew from this node.
        [ -f "$node/data/grastate.dat" ] && sed -i 's/^safe_to_bootstrap: 0/safe_to_bootstrap: 1/' "$node/data/grastate.dat"
    fi
    [ ${#DB_USER[@]} -gt 0 ] && chown -R mysql: "$node"
    rm -f "$node/mariadbd.pid"
    mariadbd --no-defaults --datadir="$node/data" "${DB_USER[@]}" --bind-address=127.0.0.1 --port="$(port "db$n")" \
        --socket="$node/mariadbd.sock" --pid-file="$node/mariadbd.pid" --log-error="$node/error.log" \
        --skip-name-resolve --innodb-buffer-pool-size=64M --innodb-log-file-size=16M \
        --innodb-flush-log-at-trx-commit=2 --max-connections=400 \
        --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2 \
        --wsrep-on=ON --wsrep-provider=/usr/lib/galera/libgalera_smm.so --wsrep-cluster-name=velmo \
        --wsrep-cluster-address="gcomm://$(gcomm_list)" --wsrep-node-name="db$n" \
        --wsrep-node-address="127.0.0.1:$(port "galera$n")" \
        --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$(port "galera$n");ist.recv_addr=127.0.0.1:$(port "ist$n");gcache.size=64M" \
        --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:$(port "sst$n")" \
        "${extra[@]}" < /dev/null > /dev/null 2>&1 &
    local server=$!
    wait_for 10 test -s "$node/mariadbd.pid"
    # Synced, or given up as soon as the server has stopped.
    for _ in $(seq 1200); do
        synced "$n" && return 0
        kill -0 "$server" 2>/dev/null || die "db$n stopped before it joined the cluster; see $node/error.log"
        sleep 0.1
    done
    die "db$n did not join the cluster in 120 s; see $node/error.log"
}

start_services() {  # start_services N
    local n=$1
    alive "services$n" && return 0
    [ -x "$SERVICES_BIN" ] || die "$SERVICES_BIN is not built (bash scripts/build.sh)"
    mkdir -p "$DIR/services$n"
    VELMO_DATABASE_PASSWORD=$(cat "$DIR/password") setsid "$SERVICES_BIN" --port "$(port "services$n")" \
        --data-dir "$DIR/services$n" --database "mysql://velmo@$(node_list)/velmo" \
        < /dev/null > /dev/null 2>> "$DIR/services$n/services.log" &
    echo $! > "$DIR/services$n.pid"
    wait_for 20 curl -sf -o /dev/null "http://127.0.0.1:$(port "services$n")/health" \
        || die "services$n did not answer; see $DIR/services$n/services.log"
}

start_haproxy() {
    alive haproxy && return 0
    command -v haproxy > /dev/null || [ -x /usr/sbin/haproxy ] || die "haproxy is missing (apt-get install haproxy)"
    local servers="" tracked="" n
    for n in $(seq $PROCESSES); do
        servers+="    server services$n 127.0.0.1:$(port "services$n") check inter 500 fall 2 rise 2"$'\n'
        tracked+="    server services$n 127.0.0.1:$(port "services$n") track services/services$n"$'\n'
    done
    cat > "$DIR/haproxy.cfg" <<EOF
global
    maxconn 4096
defaults
    mode http
    timeout connect 2s
    timeout client 60s
    timeout server 60s
    # Another process is tried only when a connection could not be made:
    # a request that reached a process may have been stored there.
    retries 3
    option redispatch
    retry-on conn-failure
frontend velmo
    bind 127.0.0.1:$(port haproxy)
    use_backend writes if { path_beg /api/zib/review/ /Orvane/ /Tool/ }
    default_backend services
backend services
    balance roundrobin
    option httpchk GET /health
    http-check expect string ok
$servers
# What stores something goes on a connection of its own: on a reused one
# that fails under it, HAProxy would close the client's connection without
# an answer, and the client would send the request once more, so a review
# a process had stored before it died would be stored twice.
backend writes
    balance roundrobin
    http-reuse never
$tracked
EOF
    PATH=$PATH:/usr/sbin haproxy -D -p "$DIR/haproxy.pid" -f "$DIR/haproxy.cfg" > "$DIR/haproxy.log" 2>&1 \
        || die "haproxy did not start; see $DIR/haproxy.log"
    wait_for 20 curl -sf -o /dev/null "http://127.0.0.1:$(port haproxy)/health" || die "haproxy does not answer"
}

up() {
    mkdir -p "$DIR"
    # The nodes' own folders are theirs; this one they only pass through.
    [ ${#DB_USER[@]} -gt 0 ] && chmod 755 "$DIR"
    ensure_ports
    if [ ! -f "$DIR/password" ]; then
        head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$DIR/password"
        chmod 600 "$DIR/password"
    fi
    (umask 077; cat > "$DIR/init.sql") <<SQL
CREATE DATABASE IF NOT EXISTS velmo CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin;
CREATE USER IF NOT EXISTS 'velmo'@'127.0.0.1' IDENTIFIED BY '$(cat "$DIR/password")';
GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, INDEX ON velmo.* TO 'velmo'@'127.0.0.1';
SQL
    local n running=0
    for n in $(seq $NODES); do alive "db$n" && running=1; done
    # With no node running the cluster starts anew from the first; otherwise
    # a missing node joins the ones that run.
    [ "$running" = 0 ] && start_db 1 bootstrap
    for n in $(seq $NODES); do start_db "$n"; done
    for n in $(seq $PROCESSES); do start_services "$n"; done
    start_haproxy
    echo "content/base_url, storage and question server: http://127.0.0.1:$(port haproxy)"
}

down() {
    local role pid
    for role in haproxy services3 services2 services1 db3 db2 db1; do
        pid=$(pid_of "$role") || continue
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || continue
        wait_for 60 bash -c "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null
    done
    # A clean stop of every node: the next up bootstraps from the first.
    return 0
}

status() {
    [ -f "$DIR/ports" ] || return 0
    local role
    for role in db1 db2 db3 services1 services2 services3 haproxy; do
        if alive "$role"; then echo "$role $(pid_of "$role") $(port "$role")"; else echo "$role - $(port "$role")"; fi
    done
}

case ${1:-} in
    up) up ;;
    down) down ;;
    status) status ;;
    start)
        [ -f "$DIR/ports" ] || die "no cluster in $DIR (scripts/cluster.sh up)"
        case ${2:-} in
            db[1-3]) start_db "${2#db}" ;;
            services[1-3]) start_services "${2#services}" ;;
            haproxy) start_haproxy ;;
            *) die "start takes db1…db3, services1…services3 or haproxy" ;;
        esac ;;
    *) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
