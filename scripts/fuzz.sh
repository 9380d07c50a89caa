#!/usr/bin/env bash
# Runs the fuzz targets of the sanitizer build for a given time each, as many at once as there are cores.
#   scripts/fuzz.sh SECONDS [TARGET...]    (targets: ZipFrontEnd PackageReader TocReader XmlDom NotePopupPage
#                                           BookUnpacker; all when none is named)
# Seeds are made from the sample books on first use; the corpus each target grows is kept in
# build-asan/fuzz/corpus/, and inputs that crash or hang land in build-asan/fuzz/findings/<target>/.
# Exits non-zero when any target found something.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMARK_SANITIZE_BUILD:-$ROOT/build-asan}"
CORPUS="${VELMARK_CORPUS_DIR:-$ROOT/../shared/corpus}"
SECONDS_EACH="${1:?usage: fuzz.sh SECONDS [TARGET...]}"
shift
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(ZipFrontEnd PackageReader TocReader XmlDom NotePopupPage BookUnpacker)
fi

WORK="$BUILD/fuzz"
if [ ! -d "$WORK/seeds" ]; then
  python3 "$ROOT/scripts/fuzz_seeds.py" "$CORPUS" "$WORK/seeds.new"
  mv "$WORK/seeds.new" "$WORK/seeds"
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# One target on each core at a time; each writes its own log.
fuzz_one() {
  local target="$1"
  mkdir -p "$WORK/corpus/$target" "$WORK/findings/$target" "$WORK/seeds/$target"
  # A unit slower than 10 s is a hang; more than 2 GB of memory is a finding too.
  if ! "$BUILD/bin/fuzz_$target" "$WORK/corpus/$target" "$WORK/seeds/$target" \
      -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=131072 \
      -artifact_prefix="$WORK/findings/$target/" -print_final_stats=1 \
      > "$WORK/$target.log" 2>&1; then
    echo "fuzz: $target found a fault, see $WORK/$target.log and $WORK/findings/$target/"
    tail -n 40 "$WORK/$target.log"
    return 1
  fi
  echo "fuzz: $target ran ${SECONDS_EACH}s"
}

failed=0
running=()
for target in "${TARGETS[@]}"; do
  if [ ${#running[@]} -ge "$(nproc)" ]; then
    wait "${running[0]}" || failed=1
    running=("${running[@]:1}")
  fi
  fuzz_one "$target" &
  running+=($!)
done
for pid in "${running[@]}"; do
  wait "$pid" || failed=1
done
exit $failed
