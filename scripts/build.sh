#!/usr/bin/env bash
# Configures build/ as the scripts build it and builds TARGET (everything
# when none is given):
#
#   bash scripts/build.sh [TARGET]
#   bash scripts/build.sh --update TARGET
#
# Optimised without debug info: nothing the scripts run reads debug info, and
# it would cost a third of the build. Numbers do not depend on the level
# (no contraction, no fast-math: see CMakeLists.txt). For debugging, configure
# a build folder of your own with -DCMAKE_BUILD_TYPE=RelWithDebInfo.
#
# The build tool's own lines show on stderr as it goes: its share of the
# target done ("[ 40%] Building CXX object ..."), and any warning or error.
# A first build takes minutes (README "Testing"); later ones redo only what
# changed. Stdout stays the calling script's own.
#
# --update brings a TARGET built before up to date with the sources, so that
# a change since never leaves an old program running: silent when nothing
# changed, else only the build tool's lines of what it builds and links, its
# warnings and errors (none of its "Built target" lines).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --update ]; then
  [ -n "${2:-}" ] || { echo "usage: build.sh [TARGET] | build.sh --update TARGET" >&2; exit 2; }
  set +e
  cmake --build build -j"$(nproc)" --target "$2" 2>&1 |
    grep -E '^\[ *[0-9]+%\] (Building|Linking)|warning|error' >&2
  exit "${PIPESTATUS[0]}"
fi
echo "building ${1:-everything} into build/ ($(nproc) jobs) ..." >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build build -j"$(nproc)" ${1:+--target "$1"} >&2
