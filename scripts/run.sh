#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. The program is a
# desktop one: without a display it cannot start, so this says so first.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "WOJ needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Without one, run a calculation end to end with: bash scripts/example.sh" >&2
  exit 1
fi
bash scripts/deps.sh
bash scripts/build.sh woj
exec ./build/qtfront/woj "$@"
