#!/usr/bin/env bash
# Plays the real program on the display of the caller: from the splash to the offline table, and back to the lobby.
set -euo pipefail

program=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
data=$scratch/velmora-mahjong

# built SCREEN COUNT: the screen has been built at least that many times.
built() { (($(grep -sc -- "-- $1 End" "$data/velmora.log") + 0 >= $2)); }

# repeat_until SCREEN COUNT ACTION...: input is lost while a screen is changing, so it is given again.
repeat_until() {
  until built "$1" "$2"; do
    kill -0 "$game"
    "${@:3}"
    sleep 0.5
  done
}

"$program" --size 960x640 &
game=$!
repeat_until KW_MAINMENU 1 true
window=$(xdotool search --sync --name "Velmora Mahjong")
repeat_until KW_FRAMEWORK 1 xdotool mousemove --window "$window" 670 320 click 1
repeat_until KW_MAINMENU 2 xdotool key Escape

kill -TERM "$game"
wait "$game"
game=
if grep -q "Connect" "$data/velmora.log"; then
  echo "offline play opened a socket" >&2
  exit 1
fi
