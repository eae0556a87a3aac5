#!/usr/bin/env bash
# messages.sh [WOJ]: the scripts and the desktop program, started the wrong way,
# say what to do in their own words (not a shell's or Qt's).
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
fail=0
expect() { # WHAT WANT_STATUS WANT_TEXT STATUS TEXT
  if [ "$4" != "$2" ] || [ "$5" != "$3" ]; then
    printf '%s: status %s, said:\n%s\nwanted status %s and:\n%s\n' "$1" "$4" "$5" "$2" "$3"
    fail=1
  fi
}

text=$(bash "$repo/scripts/typeset-sheet.sh" 2>&1); status=$?
expect "typeset-sheet.sh without arguments" 2 "usage: typeset-sheet.sh SHEET.tex [OUTDIR] [--png]" "$status" "$text"

nodisplay="WOJ needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).
Without one, run a calculation end to end with: bash scripts/example.sh"
if [ -n "${1:-}" ]; then
  text=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1); status=$?
  expect "woj without a display" 1 "$nodisplay" "$status" "$text"
fi
text=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$repo/scripts/run.sh" 2>&1); status=$?
expect "run.sh without a display" 1 "$nodisplay" "$status" "$text"
exit $fail
