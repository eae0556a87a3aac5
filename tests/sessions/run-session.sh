#!/usr/bin/env bash
# run-session.sh WOJ_SESSION SCRIPT: runs SCRIPT in a fresh drive root and
# folder, and compares what it prints with SCRIPT's .expected file. A
# SCRIPT.setup (bash, run in the drive root first) may lay out files, a
# SCRIPT.limits set process limits, and a SCRIPT.check (bash, run afterwards
# with $DRIVES set) may inspect the files.
set -euo pipefail
bin=$1; script=$2
base=${script%.script}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
export WOJ_DRIVES="$work/drives" WOJ_TODAY=2024-03-05 DRIVES="$work/drives"
mkdir -p "$WOJ_DRIVES" "$work/cwd"
[ -f "$base.setup" ] && (cd "$WOJ_DRIVES" && bash "$base.setup")
# A session that waits for ever is a failure, not a hung test run.
# SCRIPT.limits (bash, sourced in the session's shell) may set process limits
# such as a file size of 0 to stand for a full disk; what the session prints
# goes through a pipe, so that such a limit leaves it alone.
(cd "$work/cwd" && { [ ! -f "$base.limits" ] || . "$base.limits"; } && timeout 120 "$bin" "$script") | cat > "$work/out.txt"
diff -u "$base.expected" "$work/out.txt"
[ -f "$base.check" ] && (cd "$work" && bash "$base.check")
exit 0
