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
expect "typeset-sheet.sh without arguments" 2 "usage: typeset-sheet.sh SHEET.tex [OUTDIR] [--png] [--strict]" "$status" "$text"

# --png where pdftoppm is missing: every program of this machine on PATH but
# that one. A failure naming it, and nothing written (no PDF either).
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/out"
find /usr/local/bin /usr/bin -maxdepth 1 \( -type f -o -type l \) ! -name pdftoppm -exec ln -sf -t "$scratch/bin" {} +
printf '\\documentclass{ctexart}\\begin{document}x\\end{document}\n' > "$scratch/sheet.tex"
bash=$(command -v bash)
text=$(PATH="$scratch/bin" "$bash" "$repo/scripts/typeset-sheet.sh" "$scratch/sheet.tex" "$scratch/out" --png 2>&1); status=$?
expect "typeset-sheet.sh --png without pdftoppm" 77 \
  "typeset-sheet: --png needs pdftoppm, which is not installed (Debian package poppler-utils)" "$status" "$text"
[ -z "$(ls -A "$scratch/out")" ] || { echo "typeset-sheet.sh --png without pdftoppm wrote: $(ls "$scratch/out")"; fail=1; }

nodisplay="WOJ needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).
Without one, run a calculation end to end with: bash scripts/example.sh"
headless="Without one, run a calculation end to end with: bash scripts/example.sh"
# A display number no X server serves here: no socket (file or abstract)
# and no lock file.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; do
  n=$((n + 1))
done
# A runtime folder with no compositor's socket in it.
rt="$scratch/runtime"; mkdir "$rt"
if [ -n "${1:-}" ]; then
  woj=$1
  # The program in a clean display environment plus the given variables.
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$@" "$woj" 2>&1; }
  text=$(run); status=$?
  expect "woj without a display" 1 "$nodisplay" "$status" "$text"

  text=$(run DISPLAY=":$n"); status=$?
  expect "woj with DISPLAY naming no X server" 1 \
    "WOJ could not open a display (DISPLAY=:$n: no X server takes a connection there).
$headless" "$status" "$text"

  text=$(run QT_QPA_PLATFORM=xcb DISPLAY=":$n.0"); status=$?
  expect "woj on xcb, DISPLAY naming no X server" 1 \
    "WOJ could not open a display (QT_QPA_PLATFORM=xcb, DISPLAY=:$n.0: no X server takes a connection there).
$headless" "$status" "$text"

  # Wayland alone: where Qt's Wayland plugin is installed (scripts/deps.sh
  # installs it) the compositor is looked for; elsewhere the program names
  # the package.
  noplugin="WOJ could not open a display (WAYLAND_DISPLAY=woj-none: Qt's Wayland platform plugin is not installed (Debian package qt6-wayland, which bash scripts/deps.sh installs)).
$headless"
  text=$(run XDG_RUNTIME_DIR="$rt" WAYLAND_DISPLAY=woj-none); status=$?
  [ "$text" = "$noplugin" ] && [ "$status" = 1 ] || expect "woj with WAYLAND_DISPLAY naming no socket" 1 \
    "WOJ could not open a display (WAYLAND_DISPLAY=woj-none: no Wayland compositor answers at $rt/woj-none).
$headless" "$status" "$text"
  if [ "$text" != "$noplugin" ]; then
    text=$(run WAYLAND_DISPLAY=woj-none); status=$?
    expect "woj with WAYLAND_DISPLAY and no XDG_RUNTIME_DIR" 1 \
      "WOJ could not open a display (WAYLAND_DISPLAY=woj-none with XDG_RUNTIME_DIR not set).
$headless" "$status" "$text"
    # Both set, neither answers: both named, Wayland first as it is tried first.
    text=$(run WAYLAND_DISPLAY="$rt/none" DISPLAY=":$n"); status=$?
    expect "woj with neither display answering" 1 \
      "WOJ could not open a display (WAYLAND_DISPLAY=$rt/none: no Wayland compositor answers; DISPLAY=:$n: no X server takes a connection there).
$headless" "$status" "$text"
  fi

  # A platform Qt cannot start at all: Qt's own line, then the program's
  # words, and a plain failure (no abort, no core).
  text=$(run QT_QPA_PLATFORM=woj-no-such-platform); status=$?
  expect "woj on a platform Qt lacks" 1 \
    "WOJ could not open a display (Qt could not start its platform \"woj-no-such-platform\").
$headless" "$status" "$(grep -v '^qt\.' <<<"$text")"
fi
# run.sh says so first, in the program's words, before it installs or builds
# anything: the package tools and the build tool are stand-ins that note
# being asked.
mkdir "$scratch/stubs"
for tool in dpkg-query apt-get cmake; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$scratch/asked" > "$scratch/stubs/$tool"
  chmod +x "$scratch/stubs/$tool"
done
runsh() { # WHAT WANT_TEXT VARIABLES...: run.sh in a clean display environment plus VARIABLES
  local what=$1 want=$2 text status
  shift 2
  rm -f "$scratch/asked"
  text=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
           PATH="$scratch/stubs:$PATH" "$@" bash "$repo/scripts/run.sh" 2>&1); status=$?
  expect "run.sh $what" 1 "$want" "$status" "$text"
  [ ! -e "$scratch/asked" ] || { echo "run.sh $what installed or built first:"; cat "$scratch/asked"; fail=1; }
}
runsh "without a display" "$nodisplay"
runsh "with DISPLAY naming no X server" "WOJ could not open a display (DISPLAY=:$n: no X server takes a connection there).
$headless" DISPLAY=":$n"
runsh "on xcb, DISPLAY naming no X server" "WOJ could not open a display (QT_QPA_PLATFORM=xcb, DISPLAY=:$n.0: no X server takes a connection there).
$headless" QT_QPA_PLATFORM=xcb DISPLAY=":$n.0"
runsh "with WAYLAND_DISPLAY naming no socket" "WOJ could not open a display (WAYLAND_DISPLAY=woj-none: no Wayland compositor answers at $rt/woj-none).
$headless" XDG_RUNTIME_DIR="$rt" WAYLAND_DISPLAY=woj-none
runsh "with WAYLAND_DISPLAY and no XDG_RUNTIME_DIR" "WOJ could not open a display (WAYLAND_DISPLAY=woj-none with XDG_RUNTIME_DIR not set).
$headless" WAYLAND_DISPLAY=woj-none
runsh "with neither display answering" "WOJ could not open a display (WAYLAND_DISPLAY=$rt/none: no Wayland compositor answers; DISPLAY=:$n: no X server takes a connection there).
$headless" WAYLAND_DISPLAY="$rt/none" DISPLAY=":$n"
exit $fail
