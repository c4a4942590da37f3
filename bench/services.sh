# The reference services against nginx: sourced by bench/run, which gives
# the work folder, the helpers (record, median, run_wrk, start_services,
# stop_last, row, fmt, ratio, group_num, …) and the built program. Two
# functions: services_measure runs every measure, services_rows prints the
# table's rows, and cluster_measure and cluster_rows for the cluster. Each
# ratio divides by a floor measured in the same phase.

# The services' default worker threads (one per core, at most 4); nginx gets
# as many worker processes.
SVC_THREADS=$(( $(nproc) < 4 ? $(nproc) : 4 ))
CLK_TCK=$(getconf CLK_TCK)

# CPU time used so far by processes and their threads, in clock ticks: cpu_ticks PID...
cpu_ticks() {
    local pid total=0 fields
    for pid in "$@"; do
        # Fields 14 and 15 (user and system time) counted after the name,
        # which may hold blanks.
        fields=$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null) || continue
        total=$(( total + $(awk '{ print $12 + $13 }' <<< "$fields") ))
    done
    echo "$total"
}
# run_wrk with the server's CPU time per request recorded as NAME.cpu (µs):
# run_wrk_cpu NAME "PIDS" CLIENTS URL [ARGS...]
run_wrk_cpu() {
    local name=$1 pids=$2 before after requests
    shift 2
    # shellcheck disable=SC2086
    before=$(cpu_ticks $pids)
    run_wrk "$name" "$@"
    # shellcheck disable=SC2086
    after=$(cpu_ticks $pids)
    requests=$(awk '/requests in/ { print $1 }' "$WORK/wrk-$name.txt")
    if [ -n "$requests" ] && [ "$requests" -gt 0 ]; then
        record "$name.cpu" "$(awk -v t=$((after - before)) -v hz="$CLK_TCK" -v n="$requests" 'BEGIN { printf "%.2f", t * 1e6 / hz / n }')"
    fi
}
nginx_pids() {  # the master and its workers
    local master
    master=$(cat "$WORK/nginx/nginx.pid" 2>/dev/null) || return 0
    echo "$master $(pgrep -P "$master" | tr '\n' ' ')"
}

start_nginx() {
    WWW=$WORK/www
    mkdir -p "$WWW/api/zib" "$WORK/nginx/logs"
    load_answer "$PORT_web" "$WWW/api/zib/load"
    curl -s -H 'Accept: application/json' -H 'X-HTTP-Method-Override: POST' \
        -o "$WWW/review-answer" "$SVC/api/zib/review/${IDS[0]}/Velmo/great"
    chmod -R a+rX "$WORK"
    NGINX_PORT=$(( 20000 + RANDOM % 20000 ))
    for _ in 1 2 3 4 5; do
        (echo > "/dev/tcp/127.0.0.1/$NGINX_PORT") 2>/dev/null || break
        NGINX_PORT=$(( 20000 + RANDOM % 20000 ))
    done
    cat > "$WORK/nginx/nginx.conf" <<EOF
worker_processes $SVC_THREADS;
daemon off;
pid $WORK/nginx/nginx.pid;
error_log $WORK/nginx/logs/error.log warn;
events { worker_connections 4096; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    keepalive_requests 1000000;
    default_type application/json;
    server {
        listen 127.0.0.1:$NGINX_PORT;
        root $WWW;
        location /api/zib/review/ { try_files /review-answer =404; }
    }
}
EOF
    nginx -p "$WORK/nginx" -c "$WORK/nginx/nginx.conf" > "$WORK/nginx/logs/stdout.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$NGINX_PORT/api/zib/load" && break; sleep 0.1; done
    curl -sf -o /dev/null "http://127.0.0.1:$NGINX_PORT/api/zib/load" || { HAVE_NGINX=0; remark "nginx did not start: the services' floor is skipped"; }
    NGX="http://127.0.0.1:$NGINX_PORT"
}

# Loads (16 clients) with review clients alongside, each sending one review
# a millisecond at most: records NAME.rps (loads) and NAME.reviews (reviews/s).
mixed_run() {
    local name=$1 base=$2 pids=$3
    VELMO_REVIEW_DELAY_MS=1 wrk -t1 -c"$MIXED_REVIEW_CLIENTS" -d"$((DURATION + 1))s" --timeout 2s "$base/" \
        -s bench/wrk/review.lua -- "${IDS[@]}" \
        > "$WORK/wrk-$name-reviews.txt" 2>&1 &
    local reviewer=$!
    sleep 0.5
    run_wrk_cpu "$name" "$pids" 16 "$base/api/zib/load" -s bench/wrk/load.lua
    wait "$reviewer" 2>/dev/null || true
    record "$name.reviews" "$(awk '/Requests\/sec:/ { print $2 }' "$WORK/wrk-$name-reviews.txt")"
}
MIXED_REVIEW_CLIENTS=4

# A private MariaDB server (the tests' script) with a fresh database; sets MARIADB_URL.
start_mariadb() {
    MARIADB_DIR=$WORK/mariadb
    eval "$(bash tests/services/mariadb-for-tests.sh start "$MARIADB_DIR")"
    if [ -n "${VELMO_TEST_MARIADB_PROBLEM:-}" ]; then
        remark "MariaDB could not be started, its rows are skipped: $VELMO_TEST_MARIADB_PROBLEM"
        return 1
    fi
    local port
    port=$(cat "$MARIADB_DIR/port")
    local name=velmo_test_bench_$RANDOM
    MYSQL_PWD=$VELMO_TEST_MARIADB_PASSWORD mariadb -h 127.0.0.1 -P "$port" -u velmo -e "CREATE DATABASE $name" \
        || { remark "no database on the MariaDB server, its rows are skipped"; return 1; }
    MARIADB_URL="${VELMO_TEST_MARIADB_URL}$name"
}
bench_services_cleanup() {
    [ -n "${CLUSTER_DIR:-}" ] && VELMO_CLUSTER_DIR=$CLUSTER_DIR bash scripts/cluster.sh down > /dev/null 2>&1
    [ -n "${MARIADB_DIR:-}" ] && bash tests/services/mariadb-for-tests.sh stop "$MARIADB_DIR" || true
}

services_measure() {
    start_services web ""
    SVC="http://127.0.0.1:$PORT_web"
    SVC_PID=$SERVICES_PID
    mapfile -t IDS < <(jq -r '.[0:4][] | .challenges[0:10][] | .id' "$SHIPPED/English.json")
    [ "$HAVE_NGINX" = 1 ] && start_nginx
    note "services: $REPS runs of ${DURATION}s per measure, nginx ($SVC_THREADS workers, GET of the same bytes) as the floor"
    local rep
    for rep in $(seq "$REPS"); do
        run_wrk_cpu svc.load16 "$SVC_PID" 16 "$SVC/api/zib/load" -s bench/wrk/load.lua
        [ "$HAVE_NGINX" = 1 ] && run_wrk_cpu ngx.load16 "$(nginx_pids)" 16 "$NGX/api/zib/load"
        run_wrk_cpu svc.close16 "$SVC_PID" 16 "$SVC/api/zib/load" -s bench/wrk/load.lua -H "Connection: close"
        [ "$HAVE_NGINX" = 1 ] && run_wrk_cpu ngx.close16 "$(nginx_pids)" 16 "$NGX/api/zib/load" -H "Connection: close"
        local clients
        for clients in 16 64; do
            run_wrk "svc.review$clients" "$clients" "$SVC/" -s bench/wrk/review.lua -- "${IDS[@]}"
            [ "$HAVE_NGINX" = 1 ] && run_wrk "ngx.review$clients" "$clients" "$NGX/" -s bench/wrk/review.lua -- "${IDS[@]}"
        done
    done
    # Fill the reviews table up to 100,000 stored reviews.
    BASE_COUNT=$(jq '[.[].challenges[] | .like + .dislike] | add' "$SHIPPED/English.json")
    local stored wanted=100000
    stored=$(( $(stored_reviews "$PORT_web") - BASE_COUNT ))
    if [ "$stored" -lt "$wanted" ]; then
        note "storing $((wanted - stored)) more reviews (now $stored)"
        wrk -t4 -c16 -d3600s --timeout 10s "$SVC/" -s bench/wrk/review.lua -- "quota=$(( (wanted - stored + 3) / 4 ))" "${IDS[@]}" \
            > "$WORK/wrk-seed.txt" 2>&1 &
        local seeder=$! still=0 before
        PIDS+=($seeder)
        while kill -0 "$seeder" 2>/dev/null && [ "$still" -lt 10 ]; do
            sleep 1
            before=$stored
            stored=$(( $(stored_reviews "$PORT_web") - BASE_COUNT ))
            [ "$stored" -ge "$wanted" ] && break
            if [ "$stored" = "$before" ]; then still=$((still + 1)); else still=0; fi
        done
        stop_last
    fi
    STORED=$(( $(stored_reviews "$PORT_web") - BASE_COUNT ))
    note "$STORED reviews stored"
    for rep in $(seq "$REPS"); do
        run_wrk_cpu svc.load64 "$SVC_PID" 64 "$SVC/api/zib/load" -s bench/wrk/load.lua
        [ "$HAVE_NGINX" = 1 ] && run_wrk_cpu ngx.load64 "$(nginx_pids)" 64 "$NGX/api/zib/load"
        run_wrk_cpu svc.load16after "$SVC_PID" 16 "$SVC/api/zib/load" -s bench/wrk/load.lua
        [ "$HAVE_NGINX" = 1 ] && run_wrk_cpu ngx.load16after "$(nginx_pids)" 16 "$NGX/api/zib/load"
        mixed_run svc.mixed "$SVC" "$SVC_PID"
    done
    # Reviews on MariaDB: one process, then two on the same database side by
    # side, 16 clients each, beside SQLite's figure of this phase.
    if start_mariadb; then
        note "reviews on MariaDB: one process, then two"
        for rep in $(seq "$REPS"); do
            run_wrk sql.review16 16 "$SVC/" -s bench/wrk/review.lua -- "${IDS[@]}"
        done
        VELMO_DATABASE_PASSWORD=$VELMO_TEST_MARIADB_PASSWORD start_services mdb1 "" --database "$MARIADB_URL"
        VELMO_DATABASE_PASSWORD=$VELMO_TEST_MARIADB_PASSWORD start_services mdb2 "" --database "$MARIADB_URL"
        for rep in $(seq "$REPS"); do
            run_wrk mdb.one 16 "http://127.0.0.1:$PORT_mdb1/" -s bench/wrk/review.lua -- "${IDS[@]}"
            run_wrk mdb.first 16 "http://127.0.0.1:$PORT_mdb1/" -s bench/wrk/review.lua -- "${IDS[@]}" &
            local first=$!
            run_wrk mdb.second 16 "http://127.0.0.1:$PORT_mdb2/" -s bench/wrk/review.lua -- "${IDS[@]}"
            wait "$first"
            record mdb.two "$(awk -v a="$(tail -n1 < <(awk '$1 == "mdb.first.rps" { print $2 }' "$RAW"))" \
                -v b="$(tail -n1 < <(awk '$1 == "mdb.second.rps" { print $2 }' "$RAW"))" 'BEGIN { print a + b }')"
        done
        stop_last
        stop_last
    fi
}

cpu_note() {  # ", 12.3 µs CPU" for a measure with a .cpu figure
    local c
    c=$(median "$1.cpu")
    [ -n "$c" ] && printf ", %s µs CPU" "$c"
}
services_rows() {
    local s n
    s=$(median svc.load16.rps); n=$(median ngx.load16.rps)
    row "content load, 16 clients (server CPU per request)" \
        "$(group_num "$s") req/s, p99 $(fmt "$(median svc.load16.p99)" '%.1f ms')$(cpu_note svc.load16)" \
        "$(group_num "$n") req/s, p99 $(fmt "$(median ngx.load16.p99)" '%.1f ms')$(cpu_note ngx.load16)" "$(ratio "$s" "$n")" "≥ 0.25×"
    s=$(median svc.close16.rps); n=$(median ngx.close16.rps)
    row "content load, \`Connection: close\`, 16 clients" \
        "$(group_num "$s") req/s, p99 $(fmt "$(median svc.close16.p99)" '%.1f ms')$(cpu_note svc.close16)" \
        "$(group_num "$n") req/s, p99 $(fmt "$(median ngx.close16.p99)" '%.1f ms')$(cpu_note ngx.close16)" "$(ratio "$s" "$n")" ""
    s=$(median svc.load64.rps); n=$(median ngx.load64.rps)
    row "content load after $(group_num "$STORED") stored reviews, 64 clients" \
        "$(group_num "$s") req/s, p50 $(fmt "$(median svc.load64.p50)" '%.1f ms'), p99 $(fmt "$(median svc.load64.p99)" '%.1f ms'), $(median svc.load64.timeouts) time-outs$(cpu_note svc.load64)" \
        "$(group_num "$n") req/s, p50 $(fmt "$(median ngx.load64.p50)" '%.1f ms'), p99 $(fmt "$(median ngx.load64.p99)" '%.1f ms')$(cpu_note ngx.load64)" \
        "$(ratio "$s" "$n")" "p99 < 20 ms"
    s=$(median svc.load16after.rps); n=$(median ngx.load16after.rps)
    row "content load after $(group_num "$STORED") stored reviews, 16 clients" \
        "$(group_num "$s") req/s, p99 $(fmt "$(median svc.load16after.p99)" '%.1f ms')$(cpu_note svc.load16after)" \
        "$(group_num "$n") req/s$(cpu_note ngx.load16after)" "$(ratio "$s" "$n")" "≥ 0.25×"
    s=$(median svc.mixed.rps); n=$(median ngx.load16after.rps)
    row "content load, 16 clients, while $MIXED_REVIEW_CLIENTS review clients store $(group_num "$(median svc.mixed.reviews)") reviews/s" \
        "$(group_num "$s") req/s, p99 $(fmt "$(median svc.mixed.p99)" '%.1f ms')$(cpu_note svc.mixed)" \
        "$(group_num "$n") req/s (nginx, loads alone)" "$(ratio "$s" "$n")" ""
    local clients
    for clients in 16 64; do
        s=$(median "svc.review$clients.rps"); n=$(median "ngx.review$clients.rps")
        row "review request, $clients clients" "$(group_num "$s") req/s, p99 $(fmt "$(median "svc.review$clients.p99")" '%.1f ms')" \
            "$(group_num "$n") req/s, p99 $(fmt "$(median "ngx.review$clients.p99")" '%.1f ms')" "$(ratio "$s" "$n")" "≥ 0.5×, p99 ≤ 5 ms"
    done
    if [ -n "$(median mdb.one.rps)" ]; then
        s=$(median mdb.one.rps); n=$(median sql.review16.rps)
        row "reviews on MariaDB, one process, 16 clients" "$(group_num "$s") req/s, p99 $(fmt "$(median mdb.one.p99)" '%.1f ms')" \
            "$(group_num "$n") req/s (SQLite, same phase)" "$(ratio "$s" "$n")" "≥ 0.5×"
        n=$s; s=$(median mdb.two)
        row "reviews on MariaDB, two processes, 16 clients each" "$(group_num "$s") req/s in all" \
            "$(group_num "$n") req/s (one process)" "$(ratio "$s" "$n")" "≥ 1.5×"
    fi
    local errors
    errors=$(awk '$1 ~ /\.errors$/ { e += $2 } END { print e + 0 }' "$RAW")
    [ "$errors" -gt 0 ] && remark "$errors failed requests (socket errors or non-2xx answers) in the wrk runs; see $WORK/wrk-*.txt" && KEEP=1
    return 0
}

# The cluster of scripts/cluster.sh (three Galera nodes, three services
# processes, HAProxy) against one process on one MariaDB server, side by side.
cluster_measure() {
    mapfile -t IDS < <(jq -r '.[0:4][] | .challenges[0:10][] | .id' "$SHIPPED/English.json")
    CLUSTER_DIR=$WORK/cluster
    note "cluster: starting three Galera nodes, three services processes and HAProxy"
    if ! VELMO_CLUSTER_DIR=$CLUSTER_DIR VELMO_SERVICES_BIN=$SERVICES bash scripts/cluster.sh up > "$WORK/cluster-up.log" 2>&1; then
        remark "the cluster did not start, its rows are skipped: $(tail -n1 "$WORK/cluster-up.log")"
        return 0
    fi
    local proxy
    proxy="http://127.0.0.1:$(VELMO_CLUSTER_DIR=$CLUSTER_DIR bash scripts/cluster.sh status | awk '$1 == "haproxy" { print $3 }')"
    start_mariadb || return 0
    VELMO_DATABASE_PASSWORD=$VELMO_TEST_MARIADB_PASSWORD start_services single "" --database "$MARIADB_URL"
    local single="http://127.0.0.1:$PORT_single" rep clients
    note "cluster: $REPS runs of ${DURATION}s per measure through HAProxy, beside one process on one server"
    for rep in $(seq "$REPS"); do
        for clients in 16 64; do
            run_wrk "cl.load$clients" "$clients" "$proxy/api/zib/load" -s bench/wrk/load.lua
            run_wrk "one.load$clients" "$clients" "$single/api/zib/load" -s bench/wrk/load.lua
            local before
            before=$(cluster_batches)
            run_wrk "cl.review$clients" "$clients" "$proxy/" -s bench/wrk/review.lua -- "${IDS[@]}"
            record "cl.commits$clients" "$(awk -v a="$before" -v b="$(cluster_batches)" -v d="$DURATION" 'BEGIN { printf "%.0f", (b - a) / d }')"
            run_wrk "one.review$clients" "$clients" "$single/" -s bench/wrk/review.lua -- "${IDS[@]}"
        done
    done
    stop_last
}

cluster_batches() {  # review transactions the cluster's services processes committed so far
    local port total=0 n
    for port in $(VELMO_CLUSTER_DIR=$CLUSTER_DIR bash scripts/cluster.sh status | awk '$1 ~ /^services/ { print $3 }'); do
        n=$(curl -s "http://127.0.0.1:$port/metrics" | awk '$1 == "velmo_review_batches_committed_total" { print $2 }')
        total=$((total + ${n:-0}))
    done
    echo "$total"
}

cluster_rows() {
    [ -n "$(median cl.load16.rps)" ] || return 0
    local s n clients
    for clients in 16 64; do
        s=$(median "cl.load$clients.rps"); n=$(median "one.load$clients.rps")
        row "cluster: content load, $clients clients (HAProxy, 3 processes, 3 nodes)" \
            "$(group_num "$s") req/s, p99 $(fmt "$(median "cl.load$clients.p99")" '%.1f ms')" \
            "$(group_num "$n") req/s, p99 $(fmt "$(median "one.load$clients.p99")" '%.1f ms') (one process, one server)" \
            "$(ratio "$s" "$n")" ""
        s=$(median "cl.review$clients.rps"); n=$(median "one.review$clients.rps")
        row "cluster: review request, $clients clients (HAProxy, 3 processes, 3 nodes)" \
            "$(group_num "$s") req/s, p99 $(fmt "$(median "cl.review$clients.p99")" '%.1f ms'), $(group_num "$(median "cl.commits$clients")") commits/s" \
            "$(group_num "$n") req/s, p99 $(fmt "$(median "one.review$clients.p99")" '%.1f ms') (one process, one server)" \
            "$(ratio "$s" "$n")" ""
    done
}
