#!/usr/bin/env bash
# Installs what is missing, builds, lints the QML and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/lint.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
ctest --preset dev --parallel "${VELMO_JOBS:-$(nproc)}"
