#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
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
need=()
# qt6-wayland: Qt's platform plugin for a Wayland session (qt6-base brings
# the X11 one only); without it the program could start under X11 alone.
for p in g++ cmake make libgtest-dev libgmock-dev qt6-base-dev qt6-wayland fonts-noto-cjk; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}" >&2
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  # In the first minutes of a new machine another package manager often holds
  # the lock: wait for it (up to 15 minutes) instead of failing at once.
  waited=0
  while locked; do
    [ "$waited" = 0 ] && echo "waiting for another package manager to release its lock ..." >&2
    [ "$waited" -ge 900 ] && break
    sleep 5; waited=$((waited + 5))
  done
  apt=($SUDO apt-get -o DPkg::Lock::Timeout=600)
  "${apt[@]}" update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi
