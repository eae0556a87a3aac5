#!/usr/bin/env bash
# Configures build/ as the scripts build it and builds TARGET (everything
# when none is given):  bash scripts/build.sh [TARGET]
# Optimised without debug info: nothing the scripts run reads debug info, and
# it would cost a third of the build. Numbers do not depend on the level
# (no contraction, no fast-math: see CMakeLists.txt). For debugging, configure
# a build folder of your own with -DCMAKE_BUILD_TYPE=RelWithDebInfo.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build build -j"$(nproc)" ${1:+--target "$1"}
