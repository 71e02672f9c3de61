#!/bin/bash
# Starts a throwaway PostgreSQL 15 cluster: data and unix socket in a new
# temporary folder, TCP on a free loopback port, fsync off. Prints shell
# assignments, one per line, for `eval "$(scripts/pg_start.sh)"`, and writes
# $PGROOT/aliases.ini with the alias PGTEST. Stop it with pg_stop.sh "$PGROOT".
set -euo pipefail

PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
PGUSER_CI=${PGUSER_CI:-ci_user}
PGPASS_CI=${PGPASS_CI:-ci_pass}
PGDB_CI=${PGDB_CI:-ci_db}

# initdb refuses to run as root: run the server as the unprivileged postgres user then.
if [ "$(id -u)" -eq 0 ]; then
    RUNAS=${RUNAS:-postgres}
    as_owner() { runuser -u "$RUNAS" -- "$@"; }
else
    as_owner() { "$@"; }
fi

free_port() {
    local port=$(( 20000 + RANDOM % 30000 ))
    while ss -Htln "sport = :$port" | grep -q .; do port=$((port + 1)); done
    echo "$port"
}

PGPORT=${PGPORT:-$(free_port)}
PGROOT=$(mktemp -d /tmp/pgci.XXXXXX)
PGHOST=$PGROOT/sock
mkdir -p "$PGHOST"
# The superuser is reached only through the socket (trust); its password is never used.
printf '%s\n' "unused_superuser_password" > "$PGROOT/pwfile"
[ "$(id -u)" -eq 0 ] && chown -R "$RUNAS": "$PGROOT"

fail() {
    echo "pg_start: $1" >&2
    for log in "$PGROOT/initdb.log" "$PGROOT/server.log"; do
        [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    as_owner "$PGBIN/pg_ctl" -D "$PGROOT/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$PGROOT"
    exit 1
}

as_owner "$PGBIN/initdb" -D "$PGROOT/data" -U postgres -E UTF8 --locale=C.UTF-8 \
    --auth-local=trust --auth-host=scram-sha-256 --pwfile="$PGROOT/pwfile" \
    >"$PGROOT/initdb.log" 2>&1 || fail "initdb failed"
as_owner "$PGBIN/pg_ctl" -D "$PGROOT/data" -l "$PGROOT/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $PGPORT -k $PGHOST -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    start >/dev/null 2>&1 || fail "the server did not start"
"$PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$PGHOST" -p "$PGPORT" -U postgres -d postgres \
    -c "CREATE ROLE $PGUSER_CI LOGIN PASSWORD '$PGPASS_CI'" \
    -c "CREATE DATABASE $PGDB_CI OWNER $PGUSER_CI" >/dev/null 2>"$PGROOT/psql.log" \
    || fail "creating the test role and database failed: $(cat "$PGROOT/psql.log")"

cat > "$PGROOT/aliases.ini" <<INI
[PGTEST]
DRIVER=POSTGRES
SERVER NAME=127.0.0.1
PORT=$PGPORT
DATABASE NAME=$PGDB_CI
USER NAME=$PGUSER_CI
INI

cat <<OUT
PGROOT=$PGROOT
PGPORT=$PGPORT
PGHOST=$PGHOST
PGUSER_CI=$PGUSER_CI
PGPASS_CI=$PGPASS_CI
PGDB_CI=$PGDB_CI
VIRETH_TEST_ALIASES=$PGROOT/aliases.ini
OUT
