#!/usr/bin/env bash
# run-example.sh WOJ_SESSION: runs scripts/example.sh (the README's headless
# example) and checks that it computes the hand-worked case and names a brief
# report and a sheet that exist and hold it. Twice: with WOJ_DRIVES naming a
# fresh drive root, and on the README's default road, with neither WOJ_DRIVES
# nor XDG_DATA_HOME set and HOME a fresh folder.
set -euo pipefail
bin=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

check() { # FOLDER ROOT OUTPUT
  local from=$1 root=$2 out=$3
  printf '%s\n' "$out"
  grep -qx 'result line (dialog field 1025, below the inputs): 总预应力损失σl=409.21MPa' <<<"$out"
  grep -qx 'brief report (dialog field 1028, the panel 打开简报 opens):' <<<"$out"
  brief=$(sed -n 's/^brief report: //p' <<<"$out")
  sheet=$(sed -n 's/^sheet: *//p' <<<"$out")
  [ "$brief" = "$root/d/ZORERIR/先张PC轴拉杆损失.OUT" ]
  [ "$sheet" = "$root/d/ZORERIR/woj201.tex" ]
  # Both files are GBK: the total is in the brief report, the sheet is whole.
  iconv -f GBK -t UTF-8 "$brief" | grep -q '409.21'
  iconv -f GBK -t UTF-8 "$sheet" | grep -q '\\end{document}'
  # Nothing is left in the folder the example was started from.
  [ -z "$(ls -A "$from")" ]
}

mkdir "$work/a" "$work/b" "$work/home"
out=$(cd "$work/a" && WOJ_DRIVES="$work/drives" WOJ_TODAY=2024-03-05 WOJ_SESSION="$bin" bash "$repo/scripts/example.sh")
check "$work/a" "$work/drives" "$out"

out=$(cd "$work/b" && env -u WOJ_DRIVES -u XDG_DATA_HOME HOME="$work/home" WOJ_TODAY=2024-03-05 \
      WOJ_SESSION="$bin" bash "$repo/scripts/example.sh")
check "$work/b" "$work/home/.local/share/woj/drives" "$out"
