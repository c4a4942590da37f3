#!/usr/bin/env bash
# Installs what is missing, builds, starts the reference services on loopback
# (unless they already answer) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
PORT=47180
DATA="${VELMO_DATA:-$HOME/.local/share/velmo}"
mkdir -p "$DATA/services" "$DATA/game"
if ! curl -fsS "http://127.0.0.1:$PORT/health" >/dev/null 2>&1; then
    ./build/services/velmo-services --port "$PORT" --data-dir "$DATA/services" 2>"$DATA/services.log" &
    SERVICES=$!
    trap 'kill $SERVICES 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        curl -fsS "http://127.0.0.1:$PORT/health" >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
./build/app/velmo --data-dir "$DATA/game" --settings app/velmo.ini
