#!/usr/bin/env bash
# run-session.sh WOJ_SESSION SCRIPT: runs SCRIPT in a fresh drive root and
# folder, and compares what it prints with SCRIPT's .expected file. A
# SCRIPT.setup (bash, run in the drive root first) may lay out files, and a
# SCRIPT.check (bash, run afterwards with $DRIVES set) may inspect them.
set -euo pipefail
bin=$1; script=$2
base=${script%.script}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
export WOJ_DRIVES="$work/drives" WOJ_TODAY=2024-03-05 DRIVES="$work/drives"
mkdir -p "$WOJ_DRIVES" "$work/cwd"
[ -f "$base.setup" ] && (cd "$WOJ_DRIVES" && bash "$base.setup")
# A session that waits for ever is a failure, not a hung test run.
(cd "$work/cwd" && timeout 120 "$bin" "$script") > "$work/out.txt"
diff -u "$base.expected" "$work/out.txt"
[ -f "$base.check" ] && (cd "$work" && bash "$base.check")
exit 0
