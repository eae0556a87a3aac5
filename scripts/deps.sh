#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing:
#
#   bash scripts/deps.sh            what building and running the program needs
#   bash scripts/deps.sh --typeset  that, and what the tests use beyond it:
#                                   XeLaTeX with what the sheets need, for
#                                   the tests that typeset them, and the
#                                   locale sources (Debian's locales), from
#                                   which the test of a decimal-comma locale
#                                   builds de_DE.UTF-8 into the build folder
#
# Without the first set nothing builds: where it cannot be installed this
# fails. The second only lets those tests run whole: where it cannot be
# installed (no root or sudo, no network) this says so and goes on, and
# those tests skip that step, giving the reason.
set -euo pipefail
typeset=0
case "${1:-}" in
  "") ;;
  --typeset) typeset=1 ;;
  *) echo "usage: deps.sh [--typeset]" >&2; exit 2 ;;
esac
# A lock file of dpkg or apt that some process holds (POSIX locks are listed
# in /proc/locks by device and inode).
locked() {
  local f i
  for f in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
    [ -e "$f" ] || continue
    i=$(stat -c %i "$f")
    grep -q ":$i " /proc/locks 2>/dev/null && return 0
  done
  return 1
}
# The packages named that are not installed, one a line.
missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
# qt6-wayland: Qt's platform plugin for a Wayland session (qt6-base brings
# the X11 one only); without it the program could start under X11 alone.
mapfile -t need < <(missing g++ cmake make libgtest-dev libgmock-dev qt6-base-dev qt6-wayland fonts-noto-cjk)
# The README's TeX packages ("Typesetting a calculation sheet"): XeLaTeX with
# ctex and the fonts the sheets use, and pdftoppm (poppler-utils) for the
# pages as images; and locales, the sources localedef builds a locale from.
tex=()
[ "$typeset" = 0 ] ||
  mapfile -t tex < <(missing texlive-xetex texlive-lang-chinese texlive-plain-generic texlive-fonts-recommended poppler-utils locales)
[ ${#need[@]} -gt 0 ] || [ ${#tex[@]} -gt 0 ] || exit 0

# The TeX packages left out, and why: the tests then skip typesetting.
skipTex() {
  echo "could not install ${tex[*]} ($1): the tests that typeset a sheet skip that step, and the test under a decimal-comma locale may be skipped" >&2
}
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
  if [ ${#need[@]} -eq 0 ] && ! command -v sudo >/dev/null; then
    skipTex "not root, and no sudo"
    exit 0
  fi
fi
# In the first minutes of a new machine another package manager often holds
# the lock: wait for it (up to 15 minutes) instead of failing at once.
waited=0
while locked; do
  [ "$waited" = 0 ] && echo "waiting for another package manager to release its lock ..." >&2
  [ "$waited" -ge 900 ] && break
  sleep 5; waited=$((waited + 5))
done
apt=($SUDO apt-get -o DPkg::Lock::Timeout=600)
err=$(mktemp); trap 'rm -f "$err"' EXIT
# apt-get's own last word on a failure.
said() { grep -v '^\s*$' "$err" | tail -n 1; }
status=0
"${apt[@]}" update -q >/dev/null 2>"$err" || status=$?
cat "$err" >&2
if [ "$status" != 0 ]; then
  [ ${#need[@]} -eq 0 ] || exit "$status"
  skipTex "apt-get update failed: $(said)"
  exit 0
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi
if [ ${#tex[@]} -gt 0 ]; then
  echo "installing, for the tests that typeset the sheets and the locale test (about a minute): ${tex[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${tex[@]}" >/dev/null 2>"$err" ||
    skipTex "apt-get install failed: $(said)"
fi
exit 0
