#!/usr/bin/env bash
# progress.sh WOJ_SESSION: a script that builds shows the build's progress as
# it goes (the build tool's percentage lines, on stderr), and the headless
# example and run.sh build on their first run and afterwards rebuild only
# what a change needs, silent when nothing changed. The build tool is a
# stand-in that prints as CMake does and lays a woj-session that runs the
# real one (and a desktop program that says it started), in a copy of the
# scripts: nothing of the real build folder is touched.
set -uo pipefail
real=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0
bad() { printf '%s\n' "$*"; fail=1; }

mkdir -p "$work/repo/scripts" "$work/bin" "$work/drives" "$work/cwd"
cp "$repo"/scripts/{example.sh,run.sh,build.sh,deps.sh,example.script} "$work/repo/scripts/"
# Everything deps.sh asks about is installed.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
printf 'install ok installed'
STUB
cat > "$work/bin/cmake" <<STUB
#!/bin/bash
# Configure: the folder only. Build: two progress lines, then the program.
case "\$1" in
  -S) mkdir -p build ;;
  --build)
    target=woj-session prev=
    for a in "\$@"; do [ "\$prev" = --target ] && target=\$a; prev=\$a; done
    # Up to date: CMake's line for a target with nothing to do. A source
    # changed (the marker) or no program yet: it is built.
    made="\$2/woj-session"
    [ "\$target" = woj ] && made="\$2/qtfront/woj"
    if [ -x "\$made" ] && [ ! -e "$work/changed" ]; then
      echo "[100%] Built target \$target"; exit 0
    fi
    rm -f "$work/changed"
    if [ "\$target" = woj ]; then
      echo "[ 50%] Building CXX object qtfront/CMakeFiles/woj.dir/main.cpp.o"
      echo "[100%] Linking CXX executable woj"
      mkdir -p "\$2/qtfront"
      printf '#!/bin/sh\necho "woj started \$*"\n' > "\$made"
    else
      echo "[ 50%] Building CXX object CMakeFiles/woj-session.dir/app/woj_session.cpp.o"
      echo "[100%] Linking CXX executable woj-session"
      printf '#!/bin/sh\nexec "%s" "\$@"\n' "$real" > "\$made"
    fi
    chmod +x "\$made" ;;
esac
STUB
chmod +x "$work/bin/dpkg-query" "$work/bin/cmake"

example() { # RUN: the example from the copy, its stdout and stderr apart
  (cd "$work/cwd" && env -u WOJ_SESSION PATH="$work/bin:$PATH" WOJ_DRIVES="$work/drives" WOJ_TODAY=2024-03-05 \
     bash "$work/repo/scripts/example.sh" >"$work/out.$1" 2>"$work/err.$1")
}

# First run: says it builds once, then the build's percentage lines as they
# come (stderr), then the calculation (stdout).
example 1; status=$?
[ "$status" = 0 ] || bad "first run: status $status; stderr:" "$(cat "$work/err.1")"
grep -q '^woj-session is not built yet: building it once' "$work/err.1" || bad "first run does not say it builds:" "$(cat "$work/err.1")"
progress=$(grep -E '^\[ *[0-9]+%\]' "$work/err.1")
[ "$progress" = "[ 50%] Building CXX object CMakeFiles/woj-session.dir/app/woj_session.cpp.o
[100%] Linking CXX executable woj-session" ] || bad "first run: the build's progress lines on stderr are:" "$progress"
grep -q '%\]' "$work/out.1" && bad "first run: build lines in the example's own output:" "$(cat "$work/out.1")"
grep -qx 'result line (dialog field 1025, below the inputs): 总预应力损失σl=409.21MPa' "$work/out.1" || bad "first run: no result line:" "$(cat "$work/out.1")"

# Second run: no build, the same result.
example 2; status=$?
[ "$status" = 0 ] || bad "second run: status $status; stderr:" "$(cat "$work/err.2")"
[ -s "$work/err.2" ] && bad "second run builds or complains:" "$(cat "$work/err.2")"
grep -qx 'result line (dialog field 1025, below the inputs): 总预应力损失σl=409.21MPa' "$work/out.2" || bad "second run: no result line:" "$(cat "$work/out.2")"

# A source changed since: the example rebuilds before it computes (an old
# program must not answer), its progress on stderr, the same result.
touch "$work/changed"
example 3; status=$?
[ "$status" = 0 ] || bad "run after a change: status $status; stderr:" "$(cat "$work/err.3")"
[ -e "$work/changed" ] && bad "run after a change did not rebuild woj-session"
progress=$(grep -E '^\[ *[0-9]+%\]' "$work/err.3")
[ "$progress" = "[ 50%] Building CXX object CMakeFiles/woj-session.dir/app/woj_session.cpp.o
[100%] Linking CXX executable woj-session" ] || bad "run after a change: the build's progress lines on stderr are:" "$progress"
grep -qx 'result line (dialog field 1025, below the inputs): 总预应力损失σl=409.21MPa' "$work/out.3" || bad "run after a change: no result line:" "$(cat "$work/out.3")"

# build.sh alone (as run.sh and test.sh call it): its heading and the build
# tool's lines on stderr, nothing on stdout.
touch "$work/changed"
(cd "$work" && PATH="$work/bin:$PATH" bash "$work/repo/scripts/build.sh" woj >"$work/out.4" 2>"$work/err.4"); status=$?
[ "$status" = 0 ] || bad "build.sh: status $status"
[ "$(head -n 1 "$work/err.4")" = "building woj into build/ ($(nproc) jobs) ..." ] || bad "build.sh's heading:" "$(cat "$work/err.4")"
[ "$(grep -cE '^\[ *[0-9]+%\]' "$work/err.4")" = 2 ] || bad "build.sh's progress lines:" "$(cat "$work/err.4")"
[ -s "$work/out.4" ] && bad "build.sh printed on stdout:" "$(cat "$work/out.4")"
# run.sh (a display it need not check): its first run builds the program
# with the heading and the build's lines, then starts it; a second run
# starts it at once, silent; after a change only the lines of what is
# rebuilt, before the program starts.
runsh() { # RUN
  (cd "$work/cwd" && PATH="$work/bin:$PATH" QT_QPA_PLATFORM=offscreen bash "$work/repo/scripts/run.sh" a b \
     >"$work/out.$1" 2>"$work/err.$1")
}
rm -rf "$work/repo/build/qtfront"
runsh 5; status=$?
[ "$status" = 0 ] || bad "run.sh, first run: status $status; stderr:" "$(cat "$work/err.5")"
[ "$(head -n 1 "$work/err.5")" = "building woj into build/ ($(nproc) jobs) ..." ] || bad "run.sh, first run, says:" "$(cat "$work/err.5")"
grep -q '^\[ 50%\] Building CXX object qtfront' "$work/err.5" || bad "run.sh, first run: no build lines:" "$(cat "$work/err.5")"
[ "$(cat "$work/out.5")" = "woj started a b" ] || bad "run.sh, first run, started:" "$(cat "$work/out.5")"
runsh 6; status=$?
[ "$status" = 0 ] || bad "run.sh, second run: status $status"
[ -s "$work/err.6" ] && bad "run.sh, second run, with nothing changed, says:" "$(cat "$work/err.6")"
[ "$(cat "$work/out.6")" = "woj started a b" ] || bad "run.sh, second run, started:" "$(cat "$work/out.6")"
touch "$work/changed"
runsh 7; status=$?
[ "$status" = 0 ] || bad "run.sh after a change: status $status"
[ "$(cat "$work/err.7")" = "[ 50%] Building CXX object qtfront/CMakeFiles/woj.dir/main.cpp.o
[100%] Linking CXX executable woj" ] || bad "run.sh after a change says:" "$(cat "$work/err.7")"
[ "$(cat "$work/out.7")" = "woj started a b" ] || bad "run.sh after a change, started:" "$(cat "$work/out.7")"
exit $fail
