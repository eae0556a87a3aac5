#!/usr/bin/env bash
# Installs what is missing (XeLaTeX and the packages the sheets need too, so
# that the tests typeset every sheet: scripts/deps.sh --typeset), builds
# everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --typeset
bash scripts/build.sh
cd build
log=$(mktemp); trap 'rm -f "$log"' EXIT
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" | tee "$log" || status=$?
# CTest lists a skipped test as "(Skipped)" without its reason: give each one's
# own words (the lines after GoogleTest's "Skipped", or the typesetting
# tests' "cannot typeset here"), then CTest's summary again so that it still
# closes the output.
if grep -q '(Skipped)' "$log"; then
  echo
  echo "Skipped, and why:"
  awk '/^[0-9]+\/[0-9]+ Test: /{name=$3; why=0; next}
       why && /^\[  SKIPPED \]/{why=0; next}
       why {print "  " name ": " $0; next}
       /: Skipped$/{why=1}
       /: cannot typeset here: /{print "  " name ": " $0}' Testing/Temporary/LastTest.log
  echo
  sed -n '/tests passed, .* tests failed out of/,$p' "$log"
fi
exit "$status"
