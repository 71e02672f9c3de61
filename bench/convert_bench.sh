#!/bin/bash
# Times VTConvert on generated scripts beside cp of the same files.
#   bench/convert_bench.sh [SIZES_MB...]      default: 10 50 100
# Files live on /dev/shm so that the figures are the converter's own cost.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$ROOT/build-bench}
"$ROOT/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release >"$BUILD_DIR.log" 2>&1 || { cat "$BUILD_DIR.log" >&2; exit 1; }
CONVERT=$BUILD_DIR/bin/VTConvert
TYPES=$ROOT/examples/SQLTools.ini
SIZES=("${@:-10 50 100}")
read -r -a SIZES <<<"${SIZES[*]}"

WORK=$(mktemp -d /dev/shm/vireth-convert.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

now() { date +%s.%N; }
elapsed() { echo "$(now) - $1" | bc -l; }
rate() { echo "scale=1; $1 / $2" | bc -l; }

# A script of about N MB: inserts, comments and SET TERM procedures with inner semicolons.
make_sql() {
    awk -v bytes="$(( $1 * 1024 * 1024 ))" 'BEGIN {
        for (i = 1; total < bytes; i++) {
            line = sprintf("insert into items (id, name) values (%d, '\''item %d'\'');\n", i, i)
            if (i % 100 == 0)
                line = line sprintf("/* block %d */\nSET TERM ^ ;\ncreate procedure p%d as\nbegin\n  update items set name = '\''x'\'' where id = %d;\nend ^\nSET TERM ; ^\n", i, i, i)
            printf "%s", line
            total += length(line)
        }
    }'
}

timed() { local start; start=$(now); "$@" >/dev/null; elapsed "$start"; }

printf '%7s %10s %10s %10s %10s %10s %10s\n' MB cp_s sql2rsql_s rsql2sql_s cp_MB/s s2r_MB/s r2s_MB/s
for mb in "${SIZES[@]}"; do
    make_sql "$mb" >"$WORK/bench.sql"
    size=$(stat -c %s "$WORK/bench.sql")
    real_mb=$(echo "scale=3; $size / 1048576" | bc -l)
    cp_s=$(timed cp "$WORK/bench.sql" "$WORK/copy.sql")
    s2r_s=$(timed "$CONVERT" sql2rsql --types "$TYPES" --type Firebird --force \
        "$WORK/bench.sql" "$WORK/bench.rsql")
    r2s_s=$(timed "$CONVERT" rsql2sql --types "$TYPES" --type Firebird --terminator '^' --force \
        "$WORK/bench.rsql" "$WORK/back.sql")
    printf '%7s %10.3f %10.3f %10.3f %10s %10s %10s\n' "$mb" "$cp_s" "$s2r_s" "$r2s_s" \
        "$(rate "$real_mb" "$cp_s")" "$(rate "$real_mb" "$s2r_s")" "$(rate "$real_mb" "$r2s_s")"
    rm -f "$WORK"/*
done
