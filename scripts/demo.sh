#!/bin/bash
# Builds, then runs examples/demo.rsql with VTConsole against the embedded
# default alias LOCAL, answering its prompts. The demo keeps its database in
# build/demo-data, made anew each time, so it runs the same on every call.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/build.sh"

export XDG_DATA_HOME=$BUILD_DIR/demo-data
rm -rf "$XDG_DATA_HOME"
# ENTER to continue, Y to create the version table.
printf '\nY\n' | "$BUILD_DIR/bin/VTConsole" r "$ROOT/examples/demo.rsql" -v -alias LOCAL -user demo -pass ""
