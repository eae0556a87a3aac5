#!/usr/bin/env bash
# Runs one calculation end to end without a desktop session: the headless
# program (woj-session) takes scripts/example.script, prints what the dialog
# shows, and this says where the brief report and the sheet landed.
#
#   bash scripts/example.sh
#
# The files go where the program puts them: the project folder under
# $WOJ_DRIVES, or ~/.local/share/woj/drives (README "Where its files go").
# WOJ_SESSION may name a woj-session to use; otherwise build/woj-session is
# built when missing and brought up to date with the sources otherwise, the
# build's progress on stderr.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=${WOJ_SESSION:-}
if [ -z "$bin" ]; then
  bin="$repo/build/woj-session"
  if [ ! -x "$bin" ]; then
    # Once, its progress shown as it goes (README: how long it takes).
    echo "woj-session is not built yet: building it once, which takes a few minutes" \
         "(later runs start at once) ..." >&2
    bash "$repo/scripts/deps.sh"
    bash "$repo/scripts/build.sh" woj-session
  # Otherwise brought up to date with the sources: quiet when nothing changed.
  elif ! bash "$repo/scripts/build.sh" --update woj-session; then
    echo "example: woj-session could not be rebuilt (see above)" >&2
    exit 1
  fi
fi
if [ -n "${WOJ_DRIVES:-}" ]; then
  root=$WOJ_DRIVES
  case $root in /*) ;; *) root="$PWD/$root" ;; esac
else
  # As the program does: XDG_DATA_HOME counts only when it is an absolute path.
  xdg=${XDG_DATA_HOME:-}
  case $xdg in
    /*) root="$xdg/woj/drives" ;;
    *) root="$HOME/.local/share/woj/drives" ;;
  esac
fi
export WOJ_DRIVES="$root"
mkdir -p "$root"
# Trace files (fort.N) go to the current folder: a scratch one here. Its stamp
# tells the files this run wrote from those that were there before.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/stamp"
sleep 1
# woj-session prints each field as "FIELD: text": say which field is what.
(cd "$work" && "$bin" "$repo/scripts/example.script") | awk '
  /^1025: / { sub(/^1025: /, ""); print "result line (dialog field 1025, below the inputs): " $0; next }
  /^1028: / { sub(/^1028: /, ""); print "brief report (dialog field 1028, the panel 打开简报 opens):"; brief = 1 }
  brief { print "  " $0; next }
  { print }'
brief=$(find "$root" -type f -iname '*.OUT' -newer "$work/stamp" | head -n 1)
sheet=$(find "$root" -type f -iname '*.tex' -newer "$work/stamp" | head -n 1)
if [ -z "$brief" ] || [ -z "$sheet" ]; then
  echo "example: the calculation wrote no brief report or no sheet under $root" >&2
  exit 1
fi
echo
echo "brief report: $brief"
echo "sheet:        $sheet"
echo "to typeset the sheet: bash $repo/scripts/typeset-sheet.sh '$sheet'"
