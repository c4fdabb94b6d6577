#!/usr/bin/env bash
# Plays the real program in a window of its own, as a player would, by one ROAD:
#   mouse   from the splash through a whole offline hand, back to the lobby and out by the exit box; after a restart
#           the score is still there
#   remote  the same with --tv, by the arrow keys, Enter and Escape alone
#   sizes   the offline table opened and left at each screen size that the layouts are drawn for
#   editor  under --layout-editor, F12 opens the layout editor; the title is moved, a node added and the layout saved;
#           started again without the option, the lobby is built from the saved layout and F12 does nothing
# With SHOTS naming a folder, a picture of each screen reached is kept there. ImageMagick's import looks at the window.
set -euo pipefail

program=$1
road=$2
here=$(dirname "$0")
source "$here/display.sh"
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"; end_display' EXIT
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
data=$scratch/velmora-mahjong
log=$data/velmora.log
# Bounds each wait in seconds, well within the test's own time-out. A hand goes at the pace of its players, and
# takes from twenty seconds to a few minutes on a busy machine.
patience=120
hand=480

fail() {
  echo "$road: $*; the log ends:" >&2
  tail -n 15 "$log" >&2 || true
  exit 1
}

# built SCREEN COUNT: the screen has been built at least that many times since the program started.
built() { (($(grep -sc -- "-- $1 End" "$log") + 0 >= $2)); }

# repeat_until CONDITION... -- ACTION...: input is lost while a screen is changing, so it is given again until the
# condition holds.
repeat_until() {
  local condition=() deadline=$((SECONDS + patience))
  while [[ $1 != -- ]]; do
    condition+=("$1")
    shift
  done
  shift
  until "${condition[@]}"; do
    kill -0 "$game" 2>/dev/null || fail "the program ended while waiting for: ${condition[*]}"
    ((SECONDS < deadline)) || fail "gave up waiting for: ${condition[*]}"
    "$@"
    sleep 0.5
  done
}

# launch OPTION...: starts the program and waits for its lobby.
launch() {
  "$program" "$@" &
  game=$!
  repeat_until built KW_MAINMENU 1 -- true
  window=$(xdotool search --sync --name "Velmora Mahjong" | head -n 1)
  read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
  # The lobby takes input once its animation is over.
  sleep 1
}

# ended: waits for the program to end by itself, and checks that it ended well.
ended() {
  local deadline=$((SECONDS + 30))
  while kill -0 "$game" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program did not end"
    sleep 0.2
  done
  wait "$game" || fail "the program failed"
  game=
  grep -q "Closed the window" "$log" || fail "the window was not closed cleanly"
  no_socket
}

quit() {
  kill -TERM "$game"
  wait "$game" || fail "the program failed"
  game=
  no_socket
}

# Points of the window are given in thousandths of its width and height.
click() { xdotool mousemove --window "$window" $(($1 * width / 1000)) $(($2 * height / 1000)) click 1; }

# lit X Y: a golden button is there, and not the felt.
lit() {
  local colour
  colour=$(import -window "$window" -crop "1x1+$(($1 * width / 1000))+$(($2 * height / 1000))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}')
  ((16#${colour:1:2} >= 16#C0 && 16#${colour:5:2} <= 16#80))
}
unlit() { ! lit "$@"; }

key() { xdotool key --window "$window" "$@"; }

shoot() {
  [[ -z ${SHOTS:-} ]] || import -window "$window" "$SHOTS/$1.png"
}

# The offline table keeps each player's record as "id#score#wins#losses#draws#escapes#sex#name"; the player at the
# console has the first id.
record() {
  grep -a -A 1 -x "[0-9]*:RobotsInfo_1000" "$data/preferences.store" | sed -n '2s/^[0-9]*://p'
}
played() {
  local fields
  IFS='#' read -ra fields <<<"$(record)"
  ((${#fields[@]} == 8 && fields[2] + fields[3] + fields[4] + fields[5] > 0))
}
has_record() { [[ -n $(record) ]]; }

no_socket() {
  ! grep -q "Connect" "$log" || fail "offline play opened a socket"
}

# The group is the card at the right of the lobby, and the buttons of the table and the exit box are where every layout
# puts them. Beside its text, the start button is also the one that ends the automatic play.
group=(700 500)
start=(500 740)
beside_start=(450 740)
trust=(963 623)
confirm=(584 642)
beside_confirm=(539 642)

# Back in the lobby asks whether to end the game. A key given as the screen changes is lost, so it waits to see the box.
open_exit_box() {
  key Escape
  sleep 1.5
}

# A click on the robot's head switches the automatic play on, or off again: so it waits to see what the first did.
play_automatically() {
  click "${trust[@]}"
  local wait
  for ((wait = 0; wait < 16; ++wait)); do
    ! lit "${beside_start[@]}" || return 0
    sleep 0.5
  done
}

play_by_mouse() {
  launch
  shoot lobby
  repeat_until built KW_FRAMEWORK 1 -- click "${group[@]}"
  repeat_until has_record -- true
  sleep 1.5
  shoot table
  repeat_until unlit "${beside_start[@]}" -- click "${start[@]}"
  repeat_until lit "${beside_start[@]}" -- play_automatically
  patience=$hand repeat_until played -- true
  sleep 1
  shoot result
  local score
  score=$(record)
  repeat_until built KW_MAINMENU 2 -- key Escape
  sleep 1
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  click "${confirm[@]}"
  ended

  launch
  repeat_until built KW_FRAMEWORK 1 -- click "${group[@]}"
  sleep 1.5
  [[ $(record) == "$score" ]] || fail "the record '$score' became '$(record)' after a restart"
  quit
}

play_by_remote() {
  launch --tv
  repeat_until built KW_FRAMEWORK 1 -- key Return
  repeat_until has_record -- true
  sleep 1.5
  # Enter starts the hand, and then takes whatever the focus offers: a discard, a claim or a win.
  patience=$hand repeat_until played -- key Return
  local score
  score=$(record)
  shoot remote-result
  repeat_until built KW_MAINMENU 2 -- key Escape
  sleep 1
  # The exit box offers its confirmation first: the arrow keys lead to Cancel and back.
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  key Left Return
  sleep 1
  kill -0 "$game" && unlit "${beside_confirm[@]}" && ! built KW_FRAMEWORK 2 ||
    fail "Cancel in the exit box did not leave the lobby as it was"
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  key Left Right Return
  ended

  launch --tv
  repeat_until built KW_FRAMEWORK 1 -- key Return
  sleep 1.5
  [[ $(record) == "$score" ]] || fail "the record '$score' became '$(record)' after a restart"
  quit
}

open_at_each_size() {
  local size
  for size in 1280x720 960x640 1024x768 800x480; do
    launch --size "$size"
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $size"* ]] || fail "the window is not $size"
    repeat_until built KW_FRAMEWORK 1 -- click "${group[@]}"
    sleep 1.5
    shoot "table-$size"
    repeat_until built KW_MAINMENU 2 -- key Escape
    quit
  done
}

# A press held for that many seconds.
hold() {
  xdotool mousemove --window "$window" $(($1 * width / 1000)) $(($2 * height / 1000)) mousedown 1
  sleep "$3"
  xdotool mouseup 1
}

# A picture of the offline group's card at 960x640, as a digest: the lobby's lights and walkers move elsewhere, and the
# editor would shrink the screen away from it.
look() { import -window "$window" -crop 200x220+585+185 -depth 8 rgb:- | md5sum; }

# Where the editor puts things at 960x640, in thousandths: the screen shrunk to two thirds in the upper right, the
# layout tree on the left, the attribute board below, the tool bar folded at the right edge above the board.
title=(528 312)
offset_x=(732 889)
save_change=(500 642)
top_row=(167 25)
add_node=(415 31)
bar_knob=(984 632)
save_xml=(833 632)

edit_layout() {
  launch --layout-editor --size 960x640
  key F12
  sleep 1
  shoot editor
  click "${title[@]}"
  sleep 0.5
  click "${offset_x[@]}"
  sleep 0.3
  key BackSpace BackSpace BackSpace BackSpace
  xdotool type --window "$window" -- "-180"
  key Return
  sleep 0.5
  click "${save_change[@]}"
  sleep 0.5
  hold "${top_row[@]}" 1.8
  sleep 0.5
  click "${add_node[@]}"
  sleep 0.5
  click "${bar_knob[@]}"
  sleep 0.8
  click "${save_xml[@]}"
  sleep 0.5
  shoot editor-saved
  local saved=$data/files/Resources/FrameworkConfig.xml
  repeat_until grep -q 'Keyword="新节点0"' "$saved" -- true
  quit

  grep -q 'Key="KW_TITLE".*Offset="-180,-20"' "$saved" || fail "the title's offset was not saved"
  local before
  before=$(wc -l <"$log")
  launch --size 960x640
  ! tail -n +"$before" "$log" | grep -q "BINDER_LOG" || fail "the saved layout does not build cleanly"
  local shown
  shown=$(look)
  key F12
  sleep 1
  [[ $(look) == "$shown" ]] || fail "F12 changed the screen without --layout-editor"
  quit
}

case $road in
  mouse) play_by_mouse ;;
  remote) play_by_remote ;;
  sizes) open_at_each_size ;;
  editor) edit_layout ;;
  *) fail "no such road" ;;
esac
