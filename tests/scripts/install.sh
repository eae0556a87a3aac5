#!/usr/bin/env bash
# install.sh: what the scripts install on a fresh machine. The test command
# installs the README's TeX packages (XeLaTeX, ctex, the fonts, pdftoppm)
# with the others, so that its tests typeset every sheet, and the locale
# sources (locales) its decimal-comma test builds a locale from; run.sh and
# example.sh install none of them. Where they cannot be installed (not root
# and no sudo, no network) the test command says so and runs the tests all
# the same, which then skip typesetting with their reason.
#
# The package tools, the build tool and CTest are stand-ins that log what
# they are asked, in a copy of the scripts: nothing is installed or built.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0
bad() { printf '%s\n' "$*"; fail=1; }

# The README's TeX packages: those its apt-get lines name, and pdftoppm's.
mapfile -t texPackages < <(grep 'apt-get install' "$repo/README.md" |
  grep -oE '(texlive|fonts)-[a-z0-9-]+' | sort -u; echo poppler-utils)
# What only the tests need: those, and the locale sources.
testPackages=("${texPackages[@]}" locales)
printf '%s\n' "${texPackages[@]}" | grep -q '^texlive-xetex$' ||
  bad "the README names no TeX package to install (looked for apt-get install lines with texlive-xetex)"

mkdir -p "$work/repo/scripts" "$work/bin" "$work/tools"
cp "$repo"/scripts/{test.sh,run.sh,example.sh,build.sh,deps.sh,example.script} "$work/repo/scripts/"
# Every program of this machine but sudo, which a case stands in for or
# leaves out; the stand-ins come first on PATH.
find /usr/local/bin /usr/bin -maxdepth 1 \( -type f -o -type l \) ! -name sudo -exec ln -sf -t "$work/tools" {} +
stub() { printf '#!/bin/bash\n%s\n' "$2" > "$work/bin/$1"; chmod +x "$work/bin/$1"; }
# Installed: the packages listed in $work/installed.
stub dpkg-query "grep -qx \"\${@: -1}\" '$work/installed' && printf 'install ok installed'"
# apt-get logs each call; \$work/offline makes every call fail, \$work/no-tex
# an install of TeX packages.
stub apt-get "echo \"apt-get \$*\" >> '$work/apt.log'
[ -e '$work/offline' ] && { echo 'E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease' >&2; exit 100; }
[ -e '$work/no-tex' ] && [[ \" \$* \" == *' install '*texlive* ]] && { echo 'E: Unable to locate package texlive-xetex' >&2; exit 100; }
exit 0"
stub sudo "echo sudo >> '$work/apt.log'; exec \"\$@\""
stub id "[ \"\$1\" = -u ] && cat '$work/uid'"
# No package manager holds its lock (no inode 0 is ever locked).
stub stat "echo 0"
stub cmake "case \"\$1\" in
  -S) mkdir -p build ;;
  --build) mkdir -p build/qtfront
    printf '#!/bin/sh\necho woj started\n' > build/qtfront/woj
    printf '#!/bin/sh\necho woj-session ran\n' > build/woj-session
    chmod +x build/qtfront/woj build/woj-session ;;
esac"
stub ctest "echo '100% tests passed, 0 tests failed out of 1'"

# One script on a machine set up by the case: $1 the script, $2 the user id,
# then the packages already installed. The repository copy starts unbuilt.
run() {
  local script=$1 uid=$2
  shift 2
  rm -rf "$work/repo/build" "$work/apt.log" "$work/installed"
  printf '%s\n' "$@" > "$work/installed"
  echo "$uid" > "$work/uid"
  touch "$work/apt.log"
  (cd "$work" && env -u WOJ_SESSION PATH="$work/bin:$work/tools" QT_QPA_PLATFORM=offscreen WOJ_DRIVES="$work/drives" \
     bash "repo/scripts/$script" > "$work/out" 2> "$work/err")
}
installed() { grep '^apt-get .* install ' "$work/apt.log" | tr ' ' '\n' | grep -v '^-' | sort -u; }
base=(g++ cmake make libgtest-dev libgmock-dev qt6-base-dev qt6-wayland fonts-noto-cjk)

# A fresh machine, as root: the test command installs the TeX packages too,
# then runs the tests.
run test.sh 0; status=$?
[ "$status" = 0 ] || bad "test.sh on a fresh machine: status $status:" "$(cat "$work/err")"
for p in "${base[@]}" "${testPackages[@]}"; do
  installed | grep -qx -- "$p" || bad "test.sh on a fresh machine does not install $p; apt-get was asked:" "$(cat "$work/apt.log")"
done
grep -q '100% tests passed' "$work/out" || bad "test.sh on a fresh machine ran no tests:" "$(cat "$work/out")"

# The other two install what the program needs, and no TeX.
for script in run.sh example.sh; do
  run "$script" 0
  for p in "${base[@]}"; do
    installed | grep -qx -- "$p" || bad "$script on a fresh machine does not install $p:" "$(cat "$work/apt.log")"
  done
  for p in "${testPackages[@]}"; do
    [ "$p" = fonts-noto-cjk ] && continue   # the program's own font
    installed | grep -qx -- "$p" && bad "$script installs $p, which only the tests need"
  done
done

# Everything installed: nothing is asked of apt-get.
run test.sh 0 "${base[@]}" "${testPackages[@]}"; status=$?
[ "$status" = 0 ] && [ ! -s "$work/apt.log" ] || bad "test.sh with everything installed: status $status, apt-get asked:" "$(cat "$work/apt.log")"

# The TeX packages cannot be had; the tests run all the same, and the
# test command says why they will not typeset.
why() { # CASE REASON: test.sh said why, naming each package, and ran the tests
  local said p
  local skip="the tests that typeset a sheet skip that step, and the test under a decimal-comma locale may be skipped"
  said=$(grep -xF -- "$(grep -o '^could not install .* (' "$work/err" | head -n 1)$2): $skip" "$work/err")
  [ "$status" = 0 ] || bad "$1: status $status"
  [ -n "$said" ] || bad "$1: test.sh did not say '... ($2): $skip'; it said:" "$(cat "$work/err")"
  for p in "${testPackages[@]}"; do
    [ "$p" = fonts-noto-cjk ] || [[ " $said " == *" $p "* ]] || bad "$1: test.sh does not name $p in: $said"
  done
  grep -q '100% tests passed' "$work/out" || bad "$1: the tests did not run"
}
touch "$work/no-tex"
run test.sh 0 "${base[@]}"; status=$?
why "no TeX in reach" "apt-get install failed: E: Unable to locate package texlive-xetex"
rm -f "$work/no-tex"; touch "$work/offline"
run test.sh 0 "${base[@]}"; status=$?
why "no network" "apt-get update failed: E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease"
rm -f "$work/offline"
# Not root, and no sudo here: nothing is asked of apt-get.
rm -f "$work/bin/sudo"
run test.sh 1000 "${base[@]}"; status=$?
why "not root, no sudo" "not root, and no sudo"
[ -s "$work/apt.log" ] && bad "not root, no sudo: apt-get was asked:" "$(cat "$work/apt.log")"
exit $fail
