#!/usr/bin/env bash
# Sets everything up, builds and starts the reader, optionally with a book to open.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"

if [ ! -x "$ROOT/build/bin/VelmarkViewer" ]; then
  echo "run: the reader program is not built yet; the tools in build/bin are:" >&2
  ls "$ROOT/build/bin" >&2
  exit 1
fi
exec "$ROOT/build/bin/VelmarkViewer" "$@"
