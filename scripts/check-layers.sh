#!/usr/bin/env bash
# Fails when code includes a header its layer may not see: a lower layer including a higher one, a private
# header used outside its library, or a test, tool or benchmark reaching into another one's files.
#
# Layers, bottom up: platform; the bridge (others see only bridge/include) and resources (its command ids
# and skin image names); the engine; the shell's core (the application object's declaration, the page base,
# the pages' interface CPages, the library model, settings, paths); the library and reading pages, which see
# each other and reach the page windows through CPages; the program (viewer/app: start-up, main frame, view,
# the page manager that implements CPages) on top. The launcher is a program of its own on the platform and
# the resource module. No header is exempt. Tests, tools and benchmarks see the
# public headers, their own folder and tests/support; the tests of a library's parts may also see its
# private headers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

PUBLIC="platform bridge/include resources viewer/engine viewer/shell viewer/library viewer/reading viewer/app launcher"

# The folders each unit may include from, besides its own.
allowed() {
  case "$1" in
    platform) echo "platform/private" ;;
    platform/private) echo "platform" ;;
    resources) echo "platform" ;;
    launcher) echo "resources platform" ;;
    bridge) echo "bridge/include platform" ;;
    bridge/include) echo "platform" ;;
    viewer/engine) echo "bridge/include platform" ;;
    viewer/shell) echo "viewer/engine bridge/include resources platform" ;;
    viewer/library) echo "viewer/reading viewer/shell viewer/engine bridge/include resources platform" ;;
    viewer/reading) echo "viewer/library viewer/shell viewer/engine bridge/include resources platform" ;;
    viewer/app) echo "viewer/library viewer/reading viewer/shell viewer/engine bridge/include resources platform" ;;
    tests/support) echo "$PUBLIC" ;;
    tests/platform) echo "$PUBLIC tests/support platform/private" ;;
    tests/bridge) echo "$PUBLIC tests/support bridge" ;;
    tests/* | tools/* | benchmarks/*) echo "$PUBLIC tests/support" ;;
    *) echo "" ;;
  esac
}

# Sets UNIT to the unit a file belongs to: a library (with its private or public part), a test folder, a
# tool or a benchmark. Sub-folders of a test folder belong to it.
unit_of() {
  local IFS=/
  local -a part=($1)
  case "$1" in
    platform/private/*) UNIT=platform/private ;;
    platform/*) UNIT=platform ;;
    bridge/include/*) UNIT=bridge/include ;;
    bridge/*) UNIT=bridge ;;
    resources/*) UNIT=resources ;;
    launcher/*) UNIT=launcher ;;
    tests/support/*) UNIT=tests/support ;;
    tests/viewer/*/*) UNIT="${part[0]}/${part[1]}/${part[2]}" ;;
    viewer/*/* | tests/*/* | tools/*/* | benchmarks/*/*) UNIT="${part[0]}/${part[1]}" ;;
    *) UNIT="" ;;
  esac
}

mapfile -t headers < <(find platform bridge resources launcher viewer tools tests benchmarks -name '*.h' 2>/dev/null | sort)
declare -A where
for header in "${headers[@]}"; do
  name="${header##*/}"
  where[$name]="${where[$name]:-} $header"
done

failures=0
while IFS= read -r line; do
  file="${line%%:*}"
  [[ "${line#*:}" =~ \"([^\"]+)\" ]] || continue
  included="${BASH_REMATCH[1]}"
  unit_of "$file"
  own_unit="$UNIT"
  [ -n "$own_unit" ] || continue
  # The header the compiler finds: beside the file first, then by name in the tree.
  if [ -f "${file%/*}/$included" ]; then
    target="${file%/*}/$included"
  else
    candidates=(${where[${included##*/}]:-})
    [ ${#candidates[@]} -eq 1 ] || continue  # generated, or a name used twice: the compiler decides
    target="${candidates[0]}"
  fi
  unit_of "$target"
  target_unit="$UNIT"
  [ "$target_unit" = "$own_unit" ] && continue
  ok=0
  for unit in $(allowed "$own_unit"); do
    [ "$unit" = "$target_unit" ] && ok=1 && break
  done
  if [ $ok -eq 0 ]; then
    echo "layering: $file includes $target ($own_unit may not see $target_unit)" >&2
    failures=$((failures + 1))
  fi
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
  --include='*.h' --include='*.cpp' --include='*.c' platform bridge resources launcher viewer tools tests benchmarks)

if [ $failures -gt 0 ]; then
  echo "layering: $failures include(s) cross a layer" >&2
  exit 1
fi
echo "layering: every include stays within its layer"
