#!/usr/bin/env bash
# Starts the real program in a window of its own: its refusals, then a run from start to close.
set -euo pipefail

program=$1
source "$(dirname "$0")/display.sh"
scratch=$(mktemp -d)
game=
# Fails at nothing, so that the display goes too, whether the program has ended already or has not started.
trap '[[ -z $game ]] || { kill -KILL "$game"; wait "$game"; } 2>/dev/null || true; rm -rf "$scratch" || true
  end_display' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
data=$scratch/velmora-mahjong

fail() {
  echo "$*" >&2
  exit 1
}

# refuses WORDS COMMAND...: the command fails with one line that holds the words.
refuses() {
  local words=$1 output
  shift
  output=$("$@" 2>&1) && fail "succeeded: $*"
  [[ $output == "velmora-mahjong: "*"$words"* && $output != *$'\n'* ]] || fail "$*: $output"
}

echo '{"link": 1' >bad.json
[[ $("$program" --help) == usage:* && $("$program" -h) == "$("$program" --help)" && $("$program" --version) == "velmora-mahjong "[0-9]* ]] || fail "no help or version"
refuses "unknown option" "$program" --fast
# Without a display a problem at the start is told on the terminal alone (the boxes: startup_test.sh).
refuses "no game assets" env -u DISPLAY "$program" --assets .
refuses "bad.json" env -u DISPLAY "$program" --settings bad.json
refuses "data folder" env -u DISPLAY "$program" --data-dir bad.json/data
refuses "OpenGL" env SDL_VIDEODRIVER=dummy "$program"
refuses "no display" env -u DISPLAY -u SDL_VIDEODRIVER "$program"

# What writes that were killed left behind goes at the next start; a living process's file stays.
mkdir -m 700 -p "$data/files/pack.zip.999999-0.new"
touch "$data/device.store.999999-3.new" "$data/device.store.$$-1.new"

"$program" --size 800x480 &
game=$!
until grep -qs "Opened a window" "$data/velmora.log"; do
  kill -0 "$game"
  sleep 0.1
done
window=$(xdotool search --sync --name "Velmora Mahjong")
[[ $(xdotool getwindowgeometry "$window") == *800x480* ]] || fail "wrong size"
refuses "already running" env -u DISPLAY "$program"
xdotool windowsize --sync "$window" 500 500 mousemove --window "$window" 5 5 click 1 key Down

kill -TERM "$game"
wait "$game"
game=
grep -q "Closed the window" "$data/velmora.log" || fail "did not end cleanly"
[[ ! -e $data/device.store.999999-3.new && ! -e $data/files/pack.zip.999999-0.new && -e $data/device.store.$$-1.new ]] ||
  fail "stale temporary files stayed"
[[ $(stat -c %a "$data" "$data/velmora.log" "$data/device.store" | xargs) == "700 600 600" ]] || fail "not owner-only"

# A damaged record is told in a box of the game's own look: its dark frame and gold button, where a plain box would be
# a pale rectangle. Enter answers it.
printf 'damaged\0\377' >"$data/preferences.store"
"$program" --size 960x640 &
game=$!
window=$(xdotool search --sync --name "Velmora Mahjong")
# middle COLOUR: how many pixels of the window's middle column have that look.
middle() {
  import -window "$window" -crop 1x640+480+0 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | while read -r colour; do
    local red=$((16#${colour:1:2})) green=$((16#${colour:3:2})) blue=$((16#${colour:5:2}))
    case $1 in
      gold) ((red >= 0xC0 && blue <= 0x80)) && echo ;;
      pale) ((red >= 0xE8 && green >= 0xE0 && blue >= 0xD0)) && echo ;;
    esac
  done | wc -l
}
for ((wait = 0; wait < 100 && $(middle gold) < 20; ++wait)); do
  sleep 0.1
done
(($(middle gold) >= 20 && $(middle pale) < 30)) || fail "the box of the damaged record is not in the game's look"
xdotool key --window "$window" Return
for ((wait = 0; wait < 100 && $(middle gold) >= 20; ++wait)); do
  sleep 0.1
done
(($(middle gold) < 20)) || fail "Enter did not answer the box"
kill -TERM "$game"
wait "$game"
game=
