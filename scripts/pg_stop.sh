#!/bin/bash
# Stops a cluster started by pg_start.sh and removes its folder: pg_stop.sh PGROOT
set -u
PGROOT=${1:?usage: pg_stop.sh PGROOT}
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
case "$PGROOT" in
    /tmp/pgci.*) ;;
    *) echo "pg_stop: $PGROOT is not a folder made by pg_start.sh" >&2; exit 1 ;;
esac
if [ "$(id -u)" -eq 0 ]; then
    runuser -u "${RUNAS:-postgres}" -- "$PGBIN/pg_ctl" -D "$PGROOT/data" -m fast -w -t 60 stop >/dev/null 2>&1 || true
else
    "$PGBIN/pg_ctl" -D "$PGROOT/data" -m fast -w -t 60 stop >/dev/null 2>&1 || true
fi
rm -rf "$PGROOT"
