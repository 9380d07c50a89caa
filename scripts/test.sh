#!/usr/bin/env bash
# Checks the layering of the includes, sets everything up, builds into build/ and runs every test with
# CTest.
# Tests that need a display run under one Xvfb server for the whole run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$ROOT/scripts/check-layers.sh"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"

cd "$ROOT/build"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$(nproc)" "$@"
fi
exec ctest --output-on-failure -j "$(nproc)" "$@"
