#!/bin/sh
# The engine library exports its nine functions and nothing else of ours.
set -eu
expected="CheckDataBaseParams ExecrSQL GetLastVTError GetLastVTErrorMessage MakeSQLCommand RunScript UpDateVersion piDone piInit"
actual=$(nm -D --defined-only "$1" | awk '{print $3}' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$actual" != "$expected" ]; then
    echo "exported: $actual"
    echo "expected: $expected"
    exit 1
fi
