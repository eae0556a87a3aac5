#!/usr/bin/env bash
# run-example.sh WOJ_SESSION: runs scripts/example.sh (the README's headless
# example) in a fresh drive root and checks that it computes the hand-worked
# case and names a brief report and a sheet that exist and hold it.
set -euo pipefail
bin=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
out=$(cd "$work" && WOJ_DRIVES="$work/drives" WOJ_TODAY=2024-03-05 WOJ_SESSION="$bin" bash "$repo/scripts/example.sh")
printf '%s\n' "$out"
grep -qx '1025: 总预应力损失σlII=409.21MPa' <<<"$out"
brief=$(sed -n 's/^brief report: //p' <<<"$out")
sheet=$(sed -n 's/^sheet: *//p' <<<"$out")
[ "$brief" = "$work/drives/d/ZORERIR/先张PC轴拉杆损失.OUT" ]
[ "$sheet" = "$work/drives/d/ZORERIR/woj201.tex" ]
# Both files are GBK: the total is in the brief report, the sheet is whole.
iconv -f GBK -t UTF-8 "$brief" | grep -q '409.21'
iconv -f GBK -t UTF-8 "$sheet" | grep -q '\\end{document}'
# Nothing is left in the folder the example was started from.
[ -z "$(ls -A "$work" | grep -v '^drives$')" ]
