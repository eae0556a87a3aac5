#!/usr/bin/env bash
# Builds the library's test programs with the sanitizer's checks of a signed
# integer overflow and of a real made whole past what its integer holds, and
# runs the argument sweeps and the library tests under them. The sweeps hand
# every whole argument -2^31 and 2^31 - 1; an overflow that leaves every
# report readable is undefined behaviour the sweeps cannot see: here it stops
# the test that reached it, with the file, the line and the calls.
#
#   bash scripts/sanitize-sweeps.sh            # columns, members, report, preview
#   bash scripts/sanitize-sweeps.sh 'Sweep'    # only the tests that match
#
# Not a step of scripts/test.sh: it builds everything again at -O0 and takes
# minutes more than the test command has. The build folder is build-ubsan
# (WOJ_SANITIZE_DIR to change it); JOBS compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${WOJ_SANITIZE_DIR:-build-ubsan}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DWOJ_WITH_QT=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-O0 -fsanitize=signed-integer-overflow,float-cast-overflow -fno-sanitize-recover=all"
cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target test_columns test_members test_report test_preview
cd "$dir"
pattern='^(columns|members|report|preview)\.'
if [ $# -gt 0 ]; then pattern="^(columns|members|report|preview)\..*($1)"; fi
UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest -R "$pattern" -j"${JOBS:-$(nproc)}" --output-on-failure
