#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. The program is a
# desktop one: without a display it cannot start, so this says so first,
# before anything is installed or built, in the program's own words (see
# qtfront/desktop.cpp, which asks the display itself). What a shell can tell is
# told here: no display named, or none serving the socket or port the name
# points to; the rest (an X server that refuses the user, a socket left
# behind by a compositor that stopped) the program tells once built.
set -euo pipefail
cd "$(dirname "$0")/.."
headless="Without one, run a calculation end to end with: bash scripts/example.sh"

# Why the X server DISPLAY names cannot be reached, empty when it can or
# when a shell cannot tell.
xProblem() {
  local d=${DISPLAY:-} host n
  [ -n "$d" ] || { echo "DISPLAY unset"; return; }
  [[ $d =~ ^([^:/]*):([0-9]+)(\.[0-9]+)?$ ]] || return 0
  host=${BASH_REMATCH[1]} n=${BASH_REMATCH[2]}
  if [ -z "$host" ] || [ "$host" = unix ]; then
    [ -S "/tmp/.X11-unix/X$n" ] && return
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && return
  else
    timeout 5 bash -c "exec 3<>/dev/tcp/$host/$((6000 + n))" 2>/dev/null && return
  fi
  echo "DISPLAY=$d: no X server takes a connection there"
}

# Why the Wayland compositor WAYLAND_DISPLAY names cannot be reached.
waylandProblem() {
  [ -z "${WAYLAND_SOCKET:-}" ] || return 0   # a socket handed down
  local name=${WAYLAND_DISPLAY:-} said path
  said="WAYLAND_DISPLAY=$name"
  [ -n "$name" ] || { name=wayland-0; said="WAYLAND_DISPLAY unset (wayland-0)"; }
  path=$name
  if [ "${name:0:1}" != / ]; then
    [ -n "${XDG_RUNTIME_DIR:-}" ] || { echo "$said with XDG_RUNTIME_DIR not set"; return; }
    path="$XDG_RUNTIME_DIR/$name"
  fi
  [ -S "$path" ] && return
  if [ "$path" = "$name" ]; then
    echo "$said: no Wayland compositor answers"
  else
    echo "$said: no Wayland compositor answers at $path"
  fi
}

# As the program chooses: the platform QT_QPA_PLATFORM names alone (one this
# does not know is left to Qt), else Wayland, then X11, whichever is named.
displayProblem() {
  local chosen=${QT_QPA_PLATFORM:-} p all=""
  if [ -n "$chosen" ]; then
    [[ $chosen == *";"* ]] && return 0
    case ${chosen%%:*} in
      xcb) p=$(xProblem) ;;
      wayland*) p=$(waylandProblem) ;;
      *) return 0 ;;
    esac
    [ -z "$p" ] || echo "QT_QPA_PLATFORM=$chosen, $p"
    return 0
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    p=$(waylandProblem); [ -n "$p" ] || return 0; all=$p
  fi
  if [ -n "${DISPLAY:-}" ]; then
    p=$(xProblem); [ -n "$p" ] || return 0; all=${all:+$all; }$p
  fi
  echo "$all"
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "WOJ needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "$headless" >&2
  exit 1
fi
problem=$(displayProblem)
if [ -n "$problem" ]; then
  echo "WOJ could not open a display ($problem)." >&2
  echo "$headless" >&2
  exit 1
fi
bash scripts/deps.sh
if [ ! -x build/qtfront/woj ]; then
  bash scripts/build.sh woj
elif ! bash scripts/build.sh --update woj; then
  echo "run: the program could not be rebuilt (see above)" >&2
  exit 1
fi
exec ./build/qtfront/woj "$@"
