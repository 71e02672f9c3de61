#!/bin/bash
# Builds with warnings as errors, starts a throwaway PostgreSQL cluster and
# runs every test against SQLite and that server.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/build.sh" -DVIRETH_WERROR=ON

eval "$("$ROOT/scripts/pg_start.sh")"
trap '"$ROOT/scripts/pg_stop.sh" "$PGROOT"' EXIT
export VIRETH_TEST_PG_ALIASES=$VIRETH_TEST_ALIASES
export PGUSER_CI PGPASS_CI

cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
