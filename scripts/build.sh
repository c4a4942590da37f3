#!/usr/bin/env bash
# Configures and builds Velmo (game, reference services and tests) with the
# "dev" preset in build/. VELMO_JOBS limits parallel compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --parallel "${VELMO_JOBS:-$(nproc)}"
