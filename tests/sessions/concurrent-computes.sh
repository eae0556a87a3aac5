#!/usr/bin/env bash
# concurrent-computes.sh WOJ_SESSION: copies of the program computing WOJ-203
# into one project folder at once, as real processes. One 计算 at a time
# writes there: the second waits for the first, or, when the folder stays
# held for the whole wait, says so and writes nothing. Whatever the order,
# the folder holds one 计算's brief report, sheet and saved inputs, never a
# mix (before, 22 of 100 simultaneous rounds mixed them), and each dialog
# shows its own brief report. A 计算 killed while writing leaves temporary
# files and its lock file; the next one clears the temporaries and is not
# held up by the lock of a process that is gone.
#
# The verdicts hold whatever the timing: the holder of the lock is this
# script (flock on the program's lock file), released only once the waiting
# session shows in /proc/locks as blocked on it.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WOJ_TODAY=2024-03-05
mkdir -p "$work/cwd"

brief='预应力偏拉杆复核.OUT' sheet='woj0203.tex' saved='woj-0203.TXT'
fail() { echo "FAILED: $*" >&2; exit 1; }

# A 计算 of WOJ-203, its hand-checked case (tests/sessions/pc203_handchecked)
# with A_s 650 or 700.
# The "-many" scripts compute the same 15 times, so that two sessions started
# together overlap.
for k in a:650 b:700; do
  printf 'menu 40117\nreal 1007 300\nreal 1015 200\nreal 1017 500\nreal 1019 %s\n' "${k#*:}" > "$work/${k%%:*}.script"
  cp "$work/${k%%:*}.script" "$work/${k%%:*}-many.script"
  printf 'button 6\nprint 1025\nprint 1028\n' >> "$work/${k%%:*}.script"
  for i in $(seq 1 15); do printf 'button 6\nprint 1025\nprint 1028\n'; done >> "$work/${k%%:*}-many.script"
done
session() { # ROOT NAME OUT: the session NAME in the drive root ROOT
  (cd "$work/cwd" && WOJ_DRIVES="$1" timeout 120 "$bin" "$work/$2.script") > "$3"
}
# What each 计算 prints and writes on its own.
for n in a b; do
  session "$work/ref-$n" "$n" "$work/ref-$n.out"
  grep -q '^1025: .*Nu=' "$work/ref-$n.out" || fail "reference $n: $(cat "$work/ref-$n.out")"
done
cmp -s "$work/ref-a/d/ZORERIR/$saved" "$work/ref-b/d/ZORERIR/$saved" && fail "the two 计算 save the same inputs"

root="$work/shared" dir="$work/shared/d/ZORERIR"
lock="$dir/.woj.lock"
mkdir -p "$dir"
same() { # NAME: the folder holds NAME's three files whole
  for f in "$brief" "$sheet" "$saved"; do cmp -s "$dir/$f" "$work/ref-$1/d/ZORERIR/$f" || return 1; done
}
holds() { # NAME: the same, and nothing else of the program's (no temporary, no lock file)
  same "$1" && [ -z "$(ls -A "$dir" | grep -v -e '^\.notes\.doc\.Ab12Cd$' -e "^$brief\$" -e "^$sheet\$" -e "^$saved\$")" ]
}
put() { cp "$work/ref-$1/d/ZORERIR/"{"$brief","$sheet","$saved"} "$dir/"; }
busy="box 警告！ | 另一个计算正在写入工程文件夹，等候未果，本次计算未进行，请稍后再计算：D:\\ZORERIR\\
1025: 工程文件夹正被另一计算写入,未计算！
1028: 工程文件夹正被另一计算写入,未计算！"

# 1. The folder held for the whole wait: the box, the result line, no file
#    touched, and the holder's temporary file left alone.
put b
exec 8>"$lock"
flock -x 8
printf partial > "$dir/.woj.tmp.$sheet.Hold01"
session "$root" a "$work/busy.out" 8>&-
[ "$(cat "$work/busy.out")" = "$busy" ] || fail "held folder: $(cat "$work/busy.out")"
rm "$dir/.woj.tmp.$sheet.Hold01"
same b || fail "held folder: the files were touched"
flock -u 8
exec 8>&-

# 2. The second waits for the first: held until the session is seen blocked
#    on the lock, meanwhile the "first" puts its files in place; then the
#    second computes and its files replace them whole.
if [ -r /proc/locks ]; then
  exec 8>"$lock"
  flock -x 8
  session "$root" a "$work/waited.out" 8>&- &
  pid=$!
  ino=$(stat -c %i "$lock")
  until grep -Eq -- "-> FLOCK +ADVISORY +WRITE +[0-9]+ +[0-9a-f]+:[0-9a-f]+:$ino " /proc/locks; do
    kill -0 "$pid" 2>/dev/null || fail "the session ended without waiting for the folder: $(cat "$work/waited.out")"
    sleep 0.02
  done
  put b
  flock -u 8
  exec 8>&-
  wait "$pid" || fail "the waiting session failed"
  cmp -s "$work/waited.out" "$work/ref-a.out" || fail "after waiting: $(cat "$work/waited.out")"
  holds a || fail "after waiting: the folder does not hold the second 计算's files"
else
  echo "no /proc/locks: the wait is not watched"
fi

# 3. Killed while writing (a file may not grow past 1 kB, and the signal that
#    says so ends it): temporary files are left, and its lock file. The next
#    计算 removes the temporaries, and only those, and computes at once.
printf notes > "$dir/.notes.doc.Ab12Cd"
(ulimit -f 1; session "$root" b "$work/killed.out") 2>/dev/null && fail "the session was not killed"
ls -A "$dir" | grep -Eq '^\.woj\.tmp\..*\.(OUT|tex|TXT)\.[A-Za-z0-9]{6}$' || fail "no temporary file was left: $(ls -A "$dir")"
session "$root" b "$work/after.out"
cmp -s "$work/after.out" "$work/ref-b.out" || fail "after a killed 计算: $(cat "$work/after.out")"
holds b || fail "after a killed 计算: $(ls -A "$dir")"
[ -f "$dir/.notes.doc.Ab12Cd" ] || fail "a file not the program's was removed"
rm "$dir/.notes.doc.Ab12Cd"

# 4. Started together, each computing 15 times: every press shows its own
#    计算 (had the other held the folder for the whole wait, it would say
#    so: none of its lines is another's), and the folder holds one 计算's
#    files whole. Without the lock the first round shows the other's brief
#    report in the dialog, or mixes the files.
for round in $(seq 1 3); do
  session "$root" a-many "$work/ra.out" &
  pa=$!
  session "$root" b-many "$work/rb.out" &
  pb=$!
  wait "$pa" "$pb" || fail "round $round: a session failed"
  for n in a b; do
    [ -z "$(sort -u "$work/r$n.out" | grep -vxF -f <(cat "$work/ref-$n.out"; printf '%s\n' "$busy"))" ] ||
      fail "round $round, $n: $(sort -u "$work/r$n.out")"
  done
  holds a || holds b || fail "round $round: the folder mixes the two 计算"
done
echo "concurrent computes: all held"
