#!/usr/bin/env bash
# Sets everything up, checks the layering of the includes and the formatting, builds into build/ and runs
# every test with CTest; then builds the sanitizer build (clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-asan/, runs there the tests of everything below the screens (the
# readers of book files, the engine's logic, the bridge, the import and the tools), and runs each fuzz
# target for 30 seconds. Arguments are passed to both CTest runs (e.g. -R Zip).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SUPPRESSIONS="$ROOT/scripts/sanitizers"

"$ROOT/scripts/setup.sh"
"$ROOT/scripts/check-layers.sh"
"$ROOT/scripts/check-format.sh"
"$ROOT/scripts/build.sh"

# Display tests bring their own display server (one per test), and tests that start the program or web
# views say how many cores they keep busy, so -j fills the machine without overloading it.
run_tests() {
  cd "$1"
  shift
  ctest --output-on-failure -j "$(nproc)" "$@"
}

(run_tests "$ROOT/build" "$@")

# Every sanitizer report fails the run; the files name only what the system's libraries report.
# The accessibility bus is left out: its connection is kept open for the life of the process.
export NO_AT_BRIDGE=1
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPPRESSIONS/ubsan.supp"
cmake -S "$ROOT" -B "$ROOT/build-asan" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMARK_SANITIZE=ON
# The screens' tests (the program, its windows and the engine on whole books) run in the first pass only:
# under the sanitizers they would take most of the time budget and reach no book file the tests below miss.
SANITIZED=(platform_tests engine_tests bridge_logic_tests bridge_view_tests bridge_inner_view_tests
  bridge_pointer_tests shell_tests library_tests reading_tests tools_tests)
cmake --build "$ROOT/build-asan" -j "$(nproc)" --target "${SANITIZED[@]}" fuzz_targets
(run_tests "$ROOT/build-asan" -L "^($(IFS='|'; echo "${SANITIZED[*]}"))\$" "$@")

"$ROOT/scripts/fuzz.sh" 30
