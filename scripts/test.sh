#!/usr/bin/env bash
# Installs what is missing, builds, lints the QML and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/lint.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# A private MariaDB server for the services' store tests, stopped at the end;
# without it their MariaDB rows are skipped, with the reason.
mariadb_dir=build/mariadb-for-tests
trap 'bash tests/services/mariadb-for-tests.sh stop "$mariadb_dir"' EXIT
eval "$(bash tests/services/mariadb-for-tests.sh start "$mariadb_dir")"
export VELMO_TEST_MARIADB_URL VELMO_TEST_MARIADB_PASSWORD VELMO_TEST_MARIADB_PROBLEM
[ -z "${VELMO_TEST_MARIADB_PROBLEM:-}" ] || echo "warning: MariaDB rows of the store tests are skipped: $VELMO_TEST_MARIADB_PROBLEM" >&2
ctest --preset dev --parallel "${VELMO_JOBS:-$(nproc)}"
# The Debian packages: built, installed, a turn played, purged (needs root for apt-get).
bash scripts/test-install.sh
