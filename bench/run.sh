#!/bin/bash
# Benchmarks VTConsole against the database's own shells and prints a table.
#   bench/run.sh [SIZES...]      default: 25000 50000 100000
# SQLite runs on /dev/shm so that the figures are the system's own cost, not
# the disk's; PostgreSQL is a throwaway cluster without fsync.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$ROOT/build-bench}
"$ROOT/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release >"$BUILD_DIR.log" 2>&1 || { cat "$BUILD_DIR.log" >&2; exit 1; }
BIN=$BUILD_DIR/bin
SIZES=("${@:-25000 50000 100000}")
read -r -a SIZES <<<"${SIZES[*]}"
PG_SIZE=25000

WORK=$(mktemp -d /dev/shm/vireth-bench.XXXXXX)
PGROOT=""
cleanup() {
    [ -n "$PGROOT" ] && "$ROOT/scripts/pg_stop.sh" "$PGROOT"
    rm -rf "$WORK"
}
trap cleanup EXIT

now() { date +%s.%N; }
elapsed() { echo "$(now) - $1" | bc -l; }

# The rSQL script of N inserts.
make_script() {
    awk -v n="$1" 'BEGIN {
        printf "[Tools]\r\nCrypt=0\r\nVersion=1.1\r\n[DataBase]\r\nCode=BENCH\r\nNewVersion=1.0\r\n"
        printf "[Connect]\r\nUser=\r\n"
        for (i = 1; i <= n; i++)
            printf "[Command%d]\r\nL1=%%insert into items (id, name) values (%d, '\''item %d'\'')\r\n", i, i, i
        printf "[DataBase]\r\nCommands=%d\r\n", n
    }'
}

# The same work as plain SQL: the version table, each insert with its counter update, the stamp.
make_sql() {
    awk -v n="$1" 'BEGIN {
        print "Create Table R_Version (Version Char(10), DBCode Char(10), Counter INTEGER);"
        print "Insert Into R_Version(DBCode) Values('\''BENCH'\'');"
        for (i = 1; i <= n; i++) {
            printf "insert into items (id, name) values (%d, '\''item %d'\'');\n", i, i
            printf "UpDate R_Version Set Counter = %d;\n", n - i
        }
        print "UpDate R_Version Set Version = '\''1.0'\'';"
    }'
}

run_console() {   # alias script user password
    printf '\nY\n' | "$BIN/VTConsole" r "$2" -alias "$1" -user "$3" -pass "$4" >"$WORK/console.out" 2>&1 \
        || { cat "$WORK/console.out" >&2; return 1; }
}

ratio() { echo "scale=2; $1 / $2" | bc -l; }
rate() { echo "scale=0; $1 / $2" | bc -l; }

ALIASES=$WORK/aliases.ini
export VIRETH_ALIASES=$ALIASES
printf '[BENCH]\r\nDRIVER=SQLITE\r\nPATH=%s/console.sqlite\r\n' "$WORK" >"$ALIASES"

echo "SQLite on /dev/shm: VTConsole beside the sqlite3 shell (same inserts, same counter updates)"
printf '%9s %12s %12s %12s %12s %7s %11s\n' commands console_s shell_s console_c/s shell_c/s ratio build_ms
for n in "${SIZES[@]}"; do
    make_script "$n" >"$WORK/bench.rsql"
    make_sql "$n" >"$WORK/bench.sql"
    rm -f "$WORK/console.sqlite" "$WORK/shell.sqlite"
    sqlite3 "$WORK/console.sqlite" "create table items (id integer, name varchar(40))"
    sqlite3 "$WORK/shell.sqlite" "create table items (id integer, name varchar(40))"

    start=$(now); run_console BENCH "$WORK/bench.rsql" "" ""; console_s=$(elapsed "$start")
    start=$(now); sqlite3 -bail "$WORK/shell.sqlite" <"$WORK/bench.sql"; shell_s=$(elapsed "$start")
    [ "$(sqlite3 "$WORK/console.sqlite" 'select count(*) from items')" = "$n" ] || { echo "console run incomplete" >&2; exit 1; }
    read -r _open build_ms _count _chars < <("$BIN/make_commands_bench" "$WORK/bench.rsql" "$n")
    printf '%9d %12.3f %12.3f %12s %12s %7s %11s\n' "$n" "$console_s" "$shell_s" \
        "$(rate "$n" "$console_s")" "$(rate "$n" "$shell_s")" "$(ratio "$console_s" "$shell_s")" "$build_ms"
done

echo
echo "PostgreSQL (throwaway cluster, TCP on loopback): VTConsole beside psql"
eval "$("$ROOT/scripts/pg_start.sh")"
cat "$VIRETH_TEST_ALIASES" >>"$ALIASES"
export PGPASSWORD=$PGPASS_CI
psql_run() { psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$PGPORT" -U "$PGUSER_CI" -d "$PGDB_CI" "$@"; }
make_script "$PG_SIZE" >"$WORK/bench.rsql"
make_sql "$PG_SIZE" >"$WORK/bench.sql"
psql_run -c "create table items (id integer, name varchar(40))" >/dev/null
start=$(now); run_console PGTEST "$WORK/bench.rsql" "$PGUSER_CI" "$PGPASS_CI"; console_s=$(elapsed "$start")
psql_run -c "drop table R_Version" -c "truncate items" >/dev/null
start=$(now); psql_run -f "$WORK/bench.sql" >/dev/null; psql_s=$(elapsed "$start")
printf '%9s %12s %12s %12s %12s %7s\n' commands console_s psql_s console_c/s psql_c/s ratio
printf '%9d %12.3f %12.3f %12s %12s %7s\n' "$PG_SIZE" "$console_s" "$psql_s" \
    "$(rate "$PG_SIZE" "$console_s")" "$(rate "$PG_SIZE" "$psql_s")" "$(ratio "$console_s" "$psql_s")"
