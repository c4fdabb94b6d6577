#!/usr/bin/env bash
# Starts the real program on a damaged installation and on data folders that it cannot use. Each time it names the file
# or folder and what to do in one sentence, on standard error, in the log where there is one, and in a box, and ends
# with a failure once the box is answered.
set -euo pipefail

program=$1
assets=$(readlink -f "$2")
source "$(dirname "$0")/display.sh"
scratch=$(mktemp -d)
game=
# Fails at nothing, so that the display goes too, whether the program has ended already or has not started.
trap '[[ -z $game ]] || { kill -KILL "$game"; wait "$game"; } 2>/dev/null || true; rm -rf "$scratch" || true
  end_display' EXIT
export XDG_DATA_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

fail() {
  echo "$*" >&2
  exit 1
}

# installation NAME [LEFT-OUT...]: the shipped assets as links, without those paths, in a folder of that name.
installation() {
  local folder=$scratch/$1 entry
  shift
  mkdir -p "$folder/Art"
  for entry in "$assets"/*; do
    [[ $(basename "$entry") == Art ]] || ln -s "$entry" "$folder/"
  done
  ln -s "$assets"/Art/* "$folder/Art/"
  for entry in "$@"; do
    rm "$folder/$entry"
  done
  echo "$folder"
}

# tells SENTENCE BOX-LINE LOG COMMAND...: the command shows its box, which Return answers; it then fails, with the
# sentence as the one line on standard error, and the box's line in the log (a file, or standard error itself).
tells() {
  local sentence=$1 box=$2 log=$3 status=0 errors=$scratch/errors deadline=$((SECONDS + 120))
  shift 3
  # What the last start wrote must not answer for this one, whose output is opened only once it has begun.
  rm -f "$errors" "$log"
  "$@" 2>"$errors" &
  game=$!
  until grep -qsF "$box: $sentence" "$log"; do
    kill -0 "$game" 2>/dev/null || fail "$*: ended without its box: $(cat "$errors")"
    ((SECONDS < deadline)) || fail "$*: no box saying '$sentence'"
    sleep 0.1
  done
  # A key that comes before the box is up is lost, so Return is given until the program ends. The display resets as the
  # program's window goes, and refuses a key meanwhile.
  while kill -0 "$game" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$*: the box was not answered"
    xdotool key Return 2>/dev/null || true
    sleep 0.5
  done
  wait "$game" || status=$?
  game=
  ((status == 1)) || fail "$*: ended with $status"
  (($(grep -cxF "velmora-mahjong: $sentence" "$errors") == 1)) || fail "$*: said $(cat "$errors")"
  # The picture library writes its own complaints there.
  [[ $log != "$errors" ]] && (($(grep -vc '^libpng' "$errors") != 1)) && fail "$*: said more: $(cat "$errors")"
  return 0
}

# The game's own files, found damaged once it runs: the log has them.
damaged=$(installation layouts FrameworkConfig.xml)
head -c 300 "$assets/FrameworkConfig.xml" >"$damaged/FrameworkConfig.xml"
tells "${damaged}/FrameworkConfig.xml is damaged: reinstall the game" "Showing a box" "$scratch/one/velmora.log" \
  "$program" --assets "$damaged" --data-dir "$scratch/one"

damaged=$(installation tiles Art/atlas.png)
head -c 2000 "$assets/Art/atlas.png" >"$damaged/Art/atlas.png"
tells "${damaged}/Art/atlas.png is damaged: reinstall the game" "Showing a box" "$scratch/two/velmora.log" \
  "$program" --assets "$damaged" --data-dir "$scratch/two"

# Found before there is a log: standard error is the log when the program is asked to write it there.
without_fonts=$(installation fonts Fonts)
sentence="the game's fonts are missing from $without_fonts/Fonts/: reinstall the game"
tells "$sentence" "Showing the desktop's box" "$scratch/errors" "$program" --assets "$without_fonts" --verbose
tells "$sentence" "Showing the desktop's box" "$scratch/errors" "$program" --assets "$without_fonts" --verbose

mkdir -p "$scratch/three"
touch "$scratch/three/files"
tells "$scratch/three/files is in the way of the game's data: move it or remove it" "Showing a box" "$scratch/errors" \
  "$program" --data-dir "$scratch/three" --verbose

# Only a user without the rights of the folder's owner meets a folder that is not writable.
mkdir -p "$scratch/four/files"
chmod 555 "$scratch/four"
as_player=()
((EUID != 0)) || as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
chmod 755 "$scratch"
tells "the data folder $scratch/four/ is not writable: make it writable, or name another with --data-dir" \
  "Showing a box" "$scratch/errors" "${as_player[@]}" "$program" --data-dir "$scratch/four" --verbose
