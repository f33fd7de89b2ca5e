#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test.
#   ./run-tests.sh             the normal build (build/test)
#   ./run-tests.sh --sanitize  the same tests under AddressSanitizer and UBSan (build/asan)
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install-deps.sh

dir=build/test
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVW_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DVW_SANITIZE=ON -DVW_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
jobs=$(nproc)
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
# The window smoke test needs a display: give it a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
fi
exec ctest --test-dir "$dir" --output-on-failure -j "$jobs"
