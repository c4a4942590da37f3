#!/usr/bin/env bash
# The packages as a person gets them: builds both Debian packages
# (scripts/package.sh), installs them with apt-get, starts the installed
# services, starts the installed game from its menu command with its data in the
# user's data folder, plays a turn against the services, checks what that left
# behind and purges both packages again. Needs root (apt-get); otherwise it
# says so and skips.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "install test: skipped, installing packages with apt-get needs root"
    exit 0
fi
for p in velmo velmo-services; do
    if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        echo "install test: $p is installed on this machine; the test installs and purges its own copy, so remove it first" >&2
        exit 1
    fi
done

bash scripts/package.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
arch=$(dpkg --print-architecture)
debs=("$PWD/build-package/packages/velmo_${version}_${arch}.deb" "$PWD/build-package/packages/velmo-services_${version}_${arch}.deb")

# A free port for the installed services. The test moves both installed
# configuration files to it, as an administrator would, so the game reaches the
# services only if it reads /etc/velmo/velmo.ini and the services listen there
# only if they are started with the unit's environment file.
PORT=""
for p in $(seq 47181 47299); do
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { PORT=$p; break; }
done
work=$(mktemp -d)
services_pid=""
game_pid=""
under_systemd=0
[ -d /run/systemd/system ] && under_systemd=1
stop() {  # stop PID: ends a process this script started
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    local status=$?
    [ -z "$game_pid" ] || stop "$game_pid"
    [ -z "$services_pid" ] || stop "$services_pid"
    if dpkg-query -W velmo velmo-services >/dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmo velmo-services >"$work/purge.log" 2>&1 || cat "$work/purge.log" >&2
    fi
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "install test: its files are kept in $work" >&2; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
fail() {
    echo "install test: $*" >&2
    exit 1
}
answers() { curl -fsS -m 2 "http://127.0.0.1:$PORT/health" >/dev/null 2>&1; }

[ -n "$PORT" ] || fail "no free port from 47181 to 47299 on 127.0.0.1"

# -- install ------------------------------------------------------------------
install_packages() { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${debs[@]}" >"$work/install.log" 2>&1; }
if ! install_packages; then
    # A machine whose package lists are old or absent cannot resolve the dependencies.
    apt-get update -qq >/dev/null 2>&1 || true
    install_packages || { cat "$work/install.log" >&2; fail "apt-get install failed"; }
fi
echo "install test: installed ${debs[*]##*/}"
grep -q '127.0.0.1:47180' /etc/velmo/velmo.ini && grep -q '^VELMO_SERVICES_PORT=47180$' /etc/velmo-services/velmo-services.env ||
    fail "the installed settings do not name the services' port 47180"
sed -i "s/127.0.0.1:47180/127.0.0.1:$PORT/g" /etc/velmo/velmo.ini
sed -i "s/^VELMO_SERVICES_PORT=47180$/VELMO_SERVICES_PORT=$PORT/" /etc/velmo-services/velmo-services.env

game=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/games command -v velmo) || fail "no velmo command on the PATH of a desktop session"
[ "$game" = /usr/games/velmo ] || fail "velmo is $game, not /usr/games/velmo"
[ -f /usr/share/applications/com.orvane.velmo.desktop ] || fail "no menu entry"
grep -qx 'Exec=velmo' /usr/share/applications/com.orvane.velmo.desktop || fail "the menu entry does not start velmo"
for size in 16 22 24 32 48 64 128 256 512; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/velmo.png
    [ -f "$icon" ] || fail "no $size x $size icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
    [ $(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4)) = "$size" ] && [ $(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4)) = "$size" ] ||
        fail "$icon is not $size x $size"
done
shown_version=$(QT_QPA_PLATFORM=offscreen "$game" --version 2>/dev/null)
[ "$shown_version" = "Velmo $version" ] || fail "velmo --version says '$shown_version', the package is $version"

# -- the services -------------------------------------------------------------
services_log=$work/services.log
unit=/lib/systemd/system/velmo-services.service
if [ "$under_systemd" = 1 ]; then
    since=$(date '+%Y-%m-%d %H:%M:%S')
    systemctl restart velmo-services.service
else
    echo "install test: systemd is not running here (process 1 is $(ps -o comm= -p 1)), so the services start from the installed unit's command line"
    exec_line=$(sed -n 's/^ExecStart=//p' "$unit")
    user=$(sed -n 's/^User=//p' "$unit")
    env_file=$(sed -n 's/^EnvironmentFile=-\{0,1\}//p' "$unit")
    [ -n "$exec_line" ] && [ -n "$user" ] && [ -f "$env_file" ] || fail "the unit names no command, user or environment file"
    # The environment file's assignments, exported to the program as systemd does.
    set -a
    # shellcheck disable=SC1090
    . "$env_file"
    set +a
    # ${NAME} in the command line is one word with the variable's value.
    read -ra words <<<"$exec_line"
    command_line=()
    for word in "${words[@]}"; do
        while [[ $word =~ \$\{([A-Za-z_][A-Za-z0-9_]*)\} ]]; do
            name=${BASH_REMATCH[1]}
            word=${word//"\${$name}"/${!name-}}
        done
        command_line+=("$word")
    done
    runuser -u "$user" -- "${command_line[@]}" 2>"$services_log" &
    services_pid=$!
fi
for _ in $(seq 100); do answers && break; sleep 0.1; done
answers || { cat "$services_log" >&2 2>/dev/null; fail "the installed services do not answer on port $PORT"; }
read_services_log() {
    if [ "$under_systemd" = 1 ]; then journalctl -q -u velmo-services.service --since "$since" -o cat; else cat "$services_log"; fi
}

# -- a turn of the installed game ----------------------------------------------
home=$work/home
data=$home/.local/share/Orvane/Velmo   # the user's data folder of an installed game
mkdir -p "$data" "$work/runtime"
chmod 700 "$work/runtime"
# A group that has played before: three players, today's warning and tip seen.
today=$(date '+%Y-%m-%d')
echo '{"language":"English"}' >"$data/language.json"
printf '{"dateLastWaring":"%s","dateLastTips":"%s"}' "$today" "$today" >"$data/preferences.json"
printf '%s' '{"array":[{"strname":"Ann","iavatar":0,"iPoint":0,"gender":"W"},{"strname":"Bob","iavatar":1,"iPoint":0,"gender":"M"},{"strname":"Cy","iavatar":2,"iPoint":0,"gender":"W"}]}' \
    >"$data/PlayersDrisk.json"

# The game presses each control by its accessible name once its screen has
# settled (the press a screen reader makes) and writes what it did to the log.
events=$work/events
has_event() {  # has_event EVENT [LABEL]: a line "<event> <µs> <peak RSS kB> <label>" of the game's log
    grep -Eq "^$1 [0-9]+ [0-9]+ ${2:-.*}\$" "$events" 2>/dev/null
}
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software VELMO_BENCH_LOG="$events" \
    VELMO_BENCH_PRESS="Player_New:Play;Level:Play;Gameplay:Truth;Gameplay:Like" \
    "$game" >"$work/game.log" 2>&1 &
game_pid=$!
: >"$work/maps"
for _ in $(seq 1200); do
    if has_event after Gameplay:Truth && [ ! -s "$work/maps" ]; then
        cp "/proc/$game_pid/maps" "$work/maps"   # the challenge is drawn and its sound played
    fi
    { has_event after Gameplay:Like || has_event missing; } && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
stop "$game_pid"
game_pid=""
if ! has_event after Gameplay:Like; then
    cat "$events" "$work/game.log" >&2 2>/dev/null
    fail "the installed game did not play the turn (the events above)"
fi

read_services_log >"$work/requests"
grep -q '^POST /api/zib/load 200' "$work/requests" || { cat "$work/requests" >&2; fail "the game loaded no content from the installed services"; }
grep -Eq '^GET /api/zib/review/[0-9]+/Velmo/great 200' "$work/requests" ||
    { cat "$work/requests" >&2; fail "the like did not reach the installed services"; }
grep -q '"Ids_Seen_' "$data/preferences.json" || fail "no challenge was drawn: no seen list in $data/preferences.json"
[ -s "$data/LoaderBackup_English.json" ] || fail "no content backup in the user's data folder $data"
grep -qF "{\"call\":\"tag\",\"key\":\"Version\",\"value\":\"$version\"}" "$data/push-client.json" ||
    fail "the game did not send the Version tag $version"
store=/var/lib/velmo-services/velmo-services.sqlite
[ "$(stat -c %U "$store" 2>/dev/null)" = velmo-services ] || fail "$store is not the services' own file"

# Every file the running game had mapped from the system (libraries, plugins,
# QML modules, fonts) belongs to a package that installing velmo brings, or to
# an essential package (there on every Debian system, never declared).
closure=$( (apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances velmo |
    grep -v '^ ' | tr -d '<>'
    dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }') | sort -u)
unowned=()
while read -r file; do
    owner=$(dpkg -S "$file" 2>/dev/null || dpkg -S "${file#/usr}" 2>/dev/null || dpkg -S "/usr$file" 2>/dev/null) || {
        unowned+=("$file (no package)")
        continue
    }
    owner=${owner%%:*}
    grep -qx "$owner" <<<"$closure" || unowned+=("$file ($owner)")
done < <(awk '$6 ~ /^\/(usr|lib)/ { print $6 }' "$work/maps" | sort -u)
[ -s "$work/maps" ] || fail "the game's mapped files were not read"
[ ${#unowned[@]} -eq 0 ] || fail "the game loaded files that velmo's dependencies do not bring: ${unowned[*]}"
echo "install test: the installed game played a turn against the installed services on port $PORT ($(awk '$6 ~ /^\/(usr|lib)/ { print $6 }' "$work/maps" | sort -u | wc -l) mapped files, all from its dependencies)"

# -- removal ------------------------------------------------------------------
if [ "$under_systemd" = 1 ]; then
    systemctl stop velmo-services.service
else
    stop "$services_pid"
    services_pid=""
fi
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmo velmo-services >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log" >&2; fail "apt-get purge failed"; }
for gone in /usr/games/velmo /usr/libexec/velmo /etc/velmo /usr/bin/velmo-services /var/lib/velmo-services "$unit"; do
    [ ! -e "$gone" ] || fail "$gone is still there after the purge"
done
echo "install test: both packages purged"
