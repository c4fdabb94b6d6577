#!/usr/bin/env bash
# Plays the real program in a window of its own, as a player would, by one ROAD:
#   mouse   from the splash through a whole offline hand, back to the lobby and out by the exit box; after a restart
#           the score is still there
#   remote  the same with --tv, by the arrow keys, Enter and Escape alone
#   sizes   the offline table opened and left at each screen size that the layouts are drawn for
#   online  against the loopback servers (the program named third) and their script road.json, every service once:
#           the guest account of the first start, its login reward and the first-run guides, a login typed on the
#           on-screen keyboard, a purchase in the store and one by the quick recharge, each credited in the lobby, the
#           bank with a deposit, the daily sign-in, the rank, the achievements with a prize taken, the player's panel
#           with its medals, the activities, the announcements, the settings changed, the help, the package with a prop
#           used, the registration's check of an account, the quick start to a table with typed chat, its tasks with
#           one taken and the handbook, a hand in automatic play, and out by the exit box; after a restart of the
#           servers, which listen where they did for the kept data folder, and of the game, the saved account logs in
#           by itself, the room cards come, and no guide plays. Each step is a function online_STEP; a failure names it
#   editor  under --layout-editor, F12 opens the layout editor; the title is moved, a node added and the layout saved;
#           started again without the option, the lobby is built from the saved layout and F12 does nothing
# With SHOTS naming a folder, a picture of each screen reached is kept there. ImageMagick's import looks at the window.
# A failed road keeps the logs of the game and the servers, a picture of the window as the road gave up, and the
# sentence that says which step gave up on what (failure.txt), in failed-ROAD-road, in the folder it was run from.
# shellcheck disable=SC2034 # the online road passes its points to functions by name
set -euo pipefail

program=$1
road=$2
servers=${3:-}
here=$(dirname "$0")
source "$here/display.sh"
# shellcheck source=tests/support/servers/serve.sh
source "$here/../../support/servers/serve.sh"
scratch=$(mktemp -d)
# The sentence of a failure, for the logs kept.
failure=$scratch/failure.txt
# The online road's step, which a failure names.
step=
# The road and its step, as a failure's sentence starts.
standing() { echo "$road${step:+, step $step}"; }
game=
serving=
window=
# A failed road keeps the game's logs, the servers' when it has them, and the sentence that says why (which ctest's
# output keeps only until its next run), in a folder named after it where the test was run, since the scratch folder
# goes at the exit. Nothing here may fail: under set -e a failed command would end the trap, leaving the servers and the
# display running, and turn a road that passed into a failure.
keep_logs() {
  local kept=$PWD/failed-$road-road
  rm -rf "$kept" && mkdir -p "$kept" || return 0
  [[ -f $failure ]] || echo "$(standing): ended with status $1 outside its checks" >"$failure" || true
  cp -p "$data"/*.log* "$scratch"/servers* "$scratch"/window.png "$failure" "$kept" 2>/dev/null || true
  echo "$road: the logs are kept in $kept" >&2
}
# Whatever ended the road, with a program or servers that may have ended already. The servers write into the scratch
# folder until they have gone.
clear_away() {
  [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
  [[ -z $serving ]] || kill "$serving" 2>/dev/null || true
  [[ -z $game ]] || wait "$game" 2>/dev/null || true
  [[ -z $serving ]] || wait "$serving" 2>/dev/null || true
  (($1 == 0)) || keep_logs "$1"
  rm -rf "$scratch" || true
  end_display
}
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
data=$scratch/velmora-mahjong
log=$data/velmora.log
trap 'clear_away $?' EXIT
# Bounds each wait in seconds, well within the test's own time-out. A hand goes at the pace of its players, and
# takes from twenty seconds to a few minutes on a busy machine.
patience=120
hand=480
# The servers' log of requests, for the online road.
requests=$scratch/servers.log

fail() {
  local sentence
  sentence="$(standing): $*"
  echo "$sentence" >"$failure" || true
  echo "$sentence; the log ends:" >&2
  tail -n 15 "$log" >&2 || true
  [[ -z $window ]] || import -window "$window" "$scratch/window.png" 2>/dev/null || true
  exit 1
}

# built SCREEN COUNT: the screen has been built at least that many times since the program started.
built() { (($(grep -sc -- "-- $1 End" "$log") + 0 >= $2)); }
# said TEXT: the log has a line with that text since the program started.
said() { grep -aqF -- "$1" "$log"; }

# repeat_until CONDITION... -- ACTION...: input is lost while a screen is changing, so it is given again until the
# condition holds: every half second, or with "every" set, every that many quarters of a second, for input that would
# do harm if it were given twice.
repeat_until() {
  local condition=() deadline=$((SECONDS + patience)) quarters=${every:-2} waited
  while [[ $1 != -- ]]; do
    condition+=("$1")
    shift
  done
  shift
  until "${condition[@]}"; do
    kill -0 "$game" 2>/dev/null || fail "the program ended while waiting for: ${condition[*]}"
    ((SECONDS < deadline)) || fail "gave up waiting for: ${condition[*]}"
    "$@"
    for ((waited = 1; waited < quarters; ++waited)); do
      sleep 0.25
      ! "${condition[@]}" || return 0
    done
    sleep 0.25
  done
}

# launch OPTION...: starts the program and waits for its lobby.
launch() {
  "$program" "$@" &
  game=$!
  repeat_until built KW_MAINMENU 1 -- true
  window=$(xdotool search --sync --name "Velmora Mahjong" | head -n 1)
  read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
  # The lobby takes input once its buttons have come in.
  repeat_until still_around "${store[@]}" -- true
}

# within SECONDS CONDITION...: the condition holds within that many seconds.
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.2
  done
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
# The table hides its loading view once it has seated its players, and so read their records, or made new ones.
seated() { sed -n '/-- KW_FRAMEWORK End/,$p' "$log" | grep -aq "RemoveLoadingView"; }

no_socket() {
  [[ $road == online ]] || ! grep -q "Connect" "$log" || fail "offline play opened a socket"
}

# The group is the card right of the lobby's middle, and the buttons of the table and the exit box are where every
# layout puts them. Beside its text, the start button is also the one that ends the automatic play.
group=(600 500)
start=(500 740)
beside_start=(450 740)
trust=(963 623)
confirm=(584 642)
beside_confirm=(539 642)

# Back in the lobby asks whether to end the game. A key given as the screen changes is lost, so it waits to see the box.
open_exit_box() {
  key Escape
  within 5 lit "${beside_confirm[@]}" || true
}

# A click on the robot's head switches the automatic play on, or off again: so it waits to see what the first did.
play_automatically() {
  click "${trust[@]}"
  within 8 lit "${beside_start[@]}" || true
}

play_by_mouse() {
  launch
  shoot lobby
  repeat_until built KW_FRAMEWORK 1 -- click "${group[@]}"
  repeat_until has_record -- true
  repeat_until lit "${beside_start[@]}" -- true
  shoot table
  repeat_until unlit "${beside_start[@]}" -- click "${start[@]}"
  repeat_until lit "${beside_start[@]}" -- play_automatically
  patience=$hand repeat_until played -- true
  shoot result
  local score
  score=$(record)
  repeat_until built KW_MAINMENU 2 -- key Escape
  repeat_until still_around "${store[@]}" -- true
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  click "${confirm[@]}"
  ended

  launch
  repeat_until built KW_FRAMEWORK 1 -- click "${group[@]}"
  repeat_until seated -- true
  [[ $(record) == "$score" ]] || fail "the record '$score' became '$(record)' after a restart"
  quit
}

play_by_remote() {
  launch --tv
  repeat_until built KW_FRAMEWORK 1 -- key Return
  repeat_until has_record -- true
  repeat_until still_around "${start[@]}" -- true
  # Enter starts the hand, and then takes whatever the focus offers: a discard, a claim or a win.
  patience=$hand repeat_until played -- key Return
  local score
  score=$(record)
  shoot remote-result
  repeat_until built KW_MAINMENU 2 -- key Escape
  repeat_until still_around "${store[@]}" -- true
  # The exit box offers its confirmation first: the arrow keys lead to Cancel and back.
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  key Left Return
  # The box goes and no table opens; had the confirmation been taken, the program would end while the next wait runs.
  repeat_until unlit "${beside_confirm[@]}" -- true
  ! built KW_FRAMEWORK 2 || fail "Cancel in the exit box did not leave the lobby as it was"
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  key Left Right Return
  ended

  launch --tv
  repeat_until built KW_FRAMEWORK 1 -- key Return
  repeat_until seated -- true
  [[ $(record) == "$score" ]] || fail "the record '$score' became '$(record)' after a restart"
  quit
}

open_at_each_size() {
  local size
  for size in 1280x720 960x640 1024x768 800x480; do
    launch --size "$size"
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $size"* ]] || fail "the window is not $size"
    repeat_until built KW_FRAMEWORK 1 -- click "${group[@]}"
    repeat_until still_around "${start[@]}" -- true
    shoot "table-$size"
    repeat_until built KW_MAINMENU 2 -- key Escape
    quit
  done
}

# The lobby at 1280 by 720: the top bar's account button, the login panel's fields and button, the store's and the
# bank's buttons, the row of services, and the group of rooms that the servers' game list puts first.
change_user=(912 72)
name_field=(520 232)
password_field=(520 326)
# The fields' texts, which begin at their left.
name_text=(520 232 290 40)
password_text=(520 326 290 40)
log_in=(500 489)
store=(40 466)
bank=(40 694)
help=(715 889)
package=(941 889)
quick_start=(324 694)
settings=(667 72)
# The lobby's own panels: the settings' switch of automatic sharing and their close button, the help's first tab and
# its close button.
auto_share=(639 703)
settings_close=(668 299)
help_tab=(207 258)
help_close=(830 160)
# The first-run guide's pointer, beside the moon, and the second's, above the activities' button.
guide=(770 208)
activities_guide=(789 812)
# The screens of the services lead back from their top left corner; the bank's box has its OK in the middle.
back=(39 65)
wallet_more=(405 575)
wallet_amount=(300 467 150 50)
deposit=(320 762)
box_ok=(500 643)
# In automatic play the next hand starts at once, and leaving it asks first: its green Leave, beside the gold Go on
# where the exit box has its confirmation.
leave=(415 643)
# The on-screen keyboard's letters, three rows, and its Done.
declare -A letters
place_row() {
  local row=$1 y=$2 x=$3 step=$4 letter
  for ((letter = 0; letter < ${#row}; ++letter)); do
    letters[${row:letter:1}]="$((x + letter * step)) $y"
  done
}
place_row qwertyuiop 743 200 55
place_row asdfghjkl 836 200 55
place_row zxcvbnm 931 151 55
keyboard_done=(824 931)

# logged_in COUNT: the lobby has answered that many logins, and sent the rooms' counts after the last. The counts are
# asked for once the game list has been read, which is when the first guide starts.
logged_in() {
  (($(grep -ac "PlayerData flag=0" "$log") >= $1 && $(grep -ac "RespPlayerCnt flag=0" "$log") >= $1))
}
# stored KEY: the value that the game keeps under the key.
stored() { grep -a -A 1 -x "[0-9]*:$1" "$data/preferences.store" | sed -n '2s/^[0-9]*://p'; }
shares_automatically() { [[ $(stored KW_DATA_AUTO_SHARE) == 1 ]]; }
guides_played() { [[ $(stored KW_DATA_GUIDE_CHECK_REG) == 1 && $(stored KW_DATA_GUIDE_ACT) == 1 ]]; }
# pale X Y: the point is nearly white, as the guide's pointer is and nothing else around it.
pale() {
  local colour
  colour=$(import -window "$window" -crop "1x1+$(($1 * width / 1000))+$(($2 * height / 1000))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}')
  ((16#${colour:1:2} >= 16#C8 && 16#${colour:3:2} >= 16#C8 && 16#${colour:5:2} >= 16#A0))
}
# green X Y: one of the game's green buttons, or a switch that is on.
green() {
  local colour
  colour=$(import -window "$window" -crop "1x1+$(($1 * width / 1000))+$(($2 * height / 1000))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}')
  ((16#${colour:3:2} >= 16#80 && 16#${colour:1:2} <= 16#40))
}
not_green() { ! green "$@"; }
not_pale() { ! pale "$@"; }
# sees_guide SECONDS: the pointer shows within that many seconds.
sees_guide() { within "$1" pale "${guide[@]}"; }

hands_ended() { (($(grep -ac "ServerToClientMessage cmdid=1026" "$log") >= $1)); }

# back_to_lobby POINT: clicks the point, the name of an array, until the lobby has been built once more.
back_to_lobby() {
  local -n point=$1
  local lobbies
  lobbies=$(grep -sc -- "-- KW_MAINMENU End" "$log")
  repeat_until built KW_MAINMENU $((lobbies + 1)) -- click "${point[@]}"
  repeat_until still_around "${store[@]}" -- true
}

# leave_table LOBBIES: Escape leaves the table for the lobby, built LOBBIES times then, or asks first.
asks_or_left() { lit "${beside_confirm[@]}" || built KW_MAINMENU "$1"; }
leave_table() {
  key Escape
  if within 5 asks_or_left "$1" && lit "${beside_confirm[@]}"; then
    click "${leave[@]}"
  fi
}

# served PATH [COUNT]: the web service has been asked for the path at least that many times.
served() { (($(grep -c -- "^web << [A-Z]* $1[?]\?" "$requests") >= ${2:-1})); }
# asked ID COUNT: the lobby has been sent that many requests of the id.
asked() { (($(grep -c -- "^lobby << $1 " "$requests") >= $2)); }
# sent_every_request: since its start the game held back no web request for want of a setting: the script gives each.
sent_every_request() {
  local held
  held=$(grep -a "is not sent: the setting" "$log" | head -n 3) || true
  [[ -z $held ]] || fail "the game held back a web request for want of a setting: $held"
}
requests_of() { grep -c -- "^lobby << $1 " "$requests" || true; }
score_is() { [[ $(stored KW_DATA_CUR_SCORE) == "$1" ]]; }

# The lobby's own buttons at 1280 by 720: the sign-in, rank and achievements at the foot beside the quick recharge,
# the top bar's registration and the avatar; the boxes' and panels' own buttons.
sign_in=(111 886)
rank=(163 886)
achievements=(216 886)
register=(767 72)
avatar=(51 83)
quick_recharge=(41 886)
activities=(790 889)
announcements=(866 889)
notice_ok=(500 621)
sign_in_ok=(500 754)
rank_close=(725 175)
activities_close=(830 160)
announcements_close=(742 229)
prize=(688 374)
panel_close=(725 237)
achievements_close=(742 175)
first_product=(232 587)
quick_buy=(500 660)
pay=(423 590)
bought_ok=(500 590)
account_field=(469 379)
account_text=(469 379 250 40)
register_cancel=(412 747)
# The registration's next step, whose place shows the panel gone: the lobby's quick start pulses under the cancel.
register_next=(588 747)
use_prop=(437 411)
# At the table: the tasks and the handbook beside the opponent, the chat's button, its edit and its send, the bubble of
# the player's own line, the task ready to take and the tasks' close.
tasks=(35 394)
handbook=(90 394)
chat=(968 535)
chat_edit=(430 594)
chat_text=(430 594 250 40)
chat_send=(590 594)
own_bubble=(94 728)
take_task=(645 410)
tasks_close=(676 167)
handbook_close=(751 160)
handbook_page=(500 600)

# payments COUNT: the payment plug-in has been started that many times.
payments() { (($(grep -ac "CRL:插件支付" "$log") >= $1)); }

# buy X Y: the product of the buy button there: the payment box is paid, and the box of the credit answered once the
# web service has told the order's status.
buy() {
  local statuses started
  statuses=$(grep -c "^web << GET /v1/pay/store/order_status" "$requests" || true)
  started=$(grep -ac "CRL:插件支付" "$log" || true)
  repeat_until payments $((started + 1)) -- click "$@"
  repeat_until still_around "${pay[@]}" -- true
  every=8 repeat_until served /v1/pay/store/order_status $((statuses + 1)) -- click "${pay[@]}"
  repeat_until lit "${bought_ok[@]}" -- true
  answer_at bought_ok -- click "${bought_ok[@]}"
}

# around X Y [WIDE HIGH]: a digest of the window about the point, a twentieth of its width and of its height across,
# or as many thousandths as given.
around() {
  local wide=$((${3:-50} * width / 1000)) high=$((${4:-50} * height / 1000))
  import -window "$window" -depth 8 -crop \
    "${wide}x$high+$(($1 * width / 1000 - wide / 2))+$(($2 * height / 1000 - high / 2))" rgb:- | md5sum | cut -c 1-32
}
other_around() {
  local before=$1
  shift
  [[ $(around "$@") != "$before" ]]
}
# still_around X Y: the window about the point looks the same in three looks a third of a second apart.
still_around() {
  local first
  first=$(around "$@")
  sleep 0.3
  [[ $(around "$@") == "$first" ]] || return 1
  sleep 0.3
  [[ $(around "$@") == "$first" ]]
}
# answer_at POINT -- ACTION...: gives the input and waits for its answer about the point, the name of an array that
# may also give the width and height of the look (around): the
# window there looks otherwise and then stays still, what the input opened drawn there or what it closed gone. Input
# that a changing screen lost is given again, but only after a few seconds, so that none is taken twice.
answer_at() {
  local -n at=$1
  local before
  shift 2
  before=$(around "${at[@]}")
  every=20 repeat_until other_around "$before" "${at[@]}" -- "$@"
  repeat_until still_around "${at[@]}" -- true
}

# The online road, step by step; a failure names its step.
online() {
  step=$1
  "online_$1"
  step=
}

# The servers' starts, which name their logs and their deployments of the game's assets.
server_starts=0
# The servers listen where they did for the data folder's last game, which asks them first.
online_servers() {
  [[ -x $servers ]] || fail "no servers program: '$servers'"
  local suffix=
  server_starts=$((server_starts + 1))
  ((server_starts == 1)) || suffix=-$server_starts
  start_servers "$data" "$scratch/servers$suffix.out" "$scratch/servers$suffix.log" "$servers" \
    "$here/../../support/servers/road.json" --deploy "$scratch/online$suffix" \
    --assets "$(dirname "$program")/../assets" || fail "the servers did not start"
  requests=$scratch/servers$suffix.log
  deployment=$scratch/online$suffix
}

# The servers end, and start again for the data folder that the game has kept.
online_servers_again() {
  kill "$serving"
  wait "$serving" || fail "the servers failed"
  serving=
  online_servers
}

# The first start asks for a guest account and logs in with it; the day's login reward is told, and the guides play.
online_first_start() {
  launch --assets "$deployment"
  repeat_until served /user/register/quick.json -- true
  repeat_until logged_in 1 -- true
  said "Playing the guide KW_GUIDE_CHECK_REG" || fail "no guide played after the first login"
  repeat_until served /velmora.php -- true
  repeat_until served /mobile/sign -- true
  repeat_until served /Chess/gipai_login.asp -- true
  sees_guide "$patience" || fail "no guide pointed after the first login"
  repeat_until guides_played -- true
  # The second guide nods at the activities' button, and is gone at the end of its animation; the login reward's box
  # waits for the guides.
  repeat_until still_around "${activities_guide[@]}" -- true
  repeat_until lit "${notice_ok[@]}" -- true
  shoot online-guest
  local standings
  standings=$(requests_of 12005)
  # Once the box has gone, a click there would be a guest's on the room card, which asks for a login.
  answer_at notice_ok -- click "${notice_ok[@]}"
  repeat_until asked 12005 $((standings + 1)) -- true
}

# type_on_screen TEXT FIELD: the on-screen keyboard types the text into the field, the name of an array, letter by
# letter, each seen there before the next; and its Done hides it.
type_on_screen() {
  local text=$1 field=$2 at
  for ((at = 0; at < ${#text}; ++at)); do
    # shellcheck disable=SC2086
    answer_at "$field" -- click ${letters[${text:at:1}]}
  done
  answer_at keyboard_done -- click "${keyboard_done[@]}"
}

# A login typed on the on-screen keyboard.
online_log_in() {
  answer_at name_field -- click "${change_user[@]}"
  answer_at keyboard_done -- click "${name_field[@]}"
  type_on_screen tester name_text
  answer_at keyboard_done -- click "${password_field[@]}"
  type_on_screen secret password_text
  repeat_until logged_in 2 -- click "${log_in[@]}"
  repeat_until still_around "${store[@]}" -- true
  shoot online-logged-in
}

# The store's purchase and the quick recharge's, each credited: the lobby's game data then tells the new wealth.
online_store() {
  repeat_until built KW_STORE 1 -- click "${store[@]}"
  repeat_until served /pictures/201.png -- true
  repeat_until still_around "${first_product[@]}" -- true
  buy "${first_product[@]}"
  repeat_until score_is 53000 -- true
  shoot online-store
  back_to_lobby back
}

online_quick_recharge() {
  answer_at quick_buy -- click "${quick_recharge[@]}"
  buy "${quick_buy[@]}"
  repeat_until score_is 56000 -- true
  grep -q "orderid=LOOP2" "$requests" || fail "the second purchase had no order of its own"
  shoot online-credited
}

online_bank() {
  repeat_until built KW_BANK 1 -- click "${bank[@]}"
  repeat_until said "RespSR flag=0 purse=5000 bank=0" -- true
  repeat_until still_around "${wallet_more[@]}" -- true
  answer_at wallet_amount -- click "${wallet_more[@]}"
  every=8 repeat_until said "RespHZ flag=0 purse=4000 bank=1000" -- click "${deposit[@]}"
  repeat_until lit "${box_ok[@]}" -- true
  shoot online-bank
  answer_at box_ok -- click "${box_ok[@]}"
  back_to_lobby back
}

# The daily sign-in, the rank, the achievements with a prize, and the player's panel with the medals.
online_sign_in_to_medals() {
  repeat_until served /apps/widget/mobile_comm_signup/index.php -- click "${sign_in[@]}"
  repeat_until lit "${sign_in_ok[@]}" -- true
  shoot online-sign-in
  answer_at sign_in_ok -- click "${sign_in_ok[@]}"
  repeat_until served /mobile/rank -- click "${rank[@]}"
  repeat_until still_around "${rank_close[@]}" -- true
  shoot online-rank
  answer_at rank_close -- click "${rank_close[@]}"
  repeat_until served /mobile/activity -- click "${achievements[@]}"
  repeat_until still_around "${prize[@]}" -- true
  # A prize taken lists the achievements again.
  repeat_until served /mobile/getprize -- click "${prize[@]}"
  repeat_until served /mobile/activity 2 -- true
  repeat_until lit "${box_ok[@]}" -- true
  shoot online-achievements
  answer_at box_ok -- click "${box_ok[@]}"
  answer_at achievements_close -- click "${achievements_close[@]}"
  repeat_until served /mobile/medal -- click "${avatar[@]}"
  repeat_until still_around "${panel_close[@]}" -- true
  shoot online-player
  answer_at panel_close -- click "${panel_close[@]}"
}

# The activity's page is opened with a session of the lobby's; the announcements are shown.
online_activities_and_announcements() {
  local sessions
  sessions=$(requests_of 12007)
  repeat_until said "Activity Url is" -- click "${activities[@]}"
  repeat_until asked 12007 $((sessions + 1)) -- true
  repeat_until still_around "${activities_close[@]}" -- true
  answer_at activities_close -- click "${activities_close[@]}"
  within "$patience" served "/stats?req=C.N.1" || fail "the announcements were not asked for"
  answer_at announcements_close -- click "${announcements[@]}"
  shoot online-announcements
  answer_at announcements_close -- click "${announcements_close[@]}"
}

online_settings_and_help() {
  answer_at auto_share -- click "${settings[@]}"
  every=8 repeat_until shares_automatically -- click "${auto_share[@]}"
  repeat_until green "${auto_share[@]}" -- true
  shoot online-settings
  repeat_until not_green "${auto_share[@]}" -- click "${settings_close[@]}"
  repeat_until still_around "${help[@]}" -- true
  repeat_until green "${help_tab[@]}" -- click "${help[@]}"
  repeat_until still_around "${help_close[@]}" -- true
  shoot online-help
  repeat_until not_green "${help_tab[@]}" -- click "${help_close[@]}"
  repeat_until still_around "${package[@]}" -- true
}

online_package() {
  repeat_until built KW_PACKAGE 1 -- click "${package[@]}"
  repeat_until still_around "${use_prop[@]}" -- true
  # The prop used is one fewer when the lobby tells the props again.
  local props
  props=$(requests_of 12009)
  repeat_until served /v1/asset/prop/consume -- click "${use_prop[@]}"
  repeat_until asked 12009 $((props + 1)) -- true
  repeat_until still_around "${use_prop[@]}" -- true
  shoot KW_PACKAGE
  back_to_lobby back
}

# The registration asks for a picture code when it opens, and checks the account typed.
online_registration() {
  # A second click would close the panel: it is given again only if the panel has not come.
  answer_at account_field -- click "${register[@]}"
  repeat_until served /user/validate-code.json -- true
  # The field shows nothing of the focus that a click gives it, but what is typed.
  click "${account_field[@]}"
  answer_at account_text -- xdotool type --window "$window" mahjongfan
  every=8 repeat_until served /user/existence/username -- key Return
  repeat_until still_around "${register_cancel[@]}" -- true
  shoot online-registration
  answer_at register_next -- click "${register_cancel[@]}"
}

# The quick start to a table, where a line typed in the chat is sent to the room and shown in a bubble.
online_table_chat() {
  repeat_until built KW_FRAMEWORK 1 -- click "${quick_start[@]}"
  repeat_until said "Create -- FrameworkConfig.xml -- KW_FRAMEWORK End" -- true
  repeat_until still_around "${chat[@]}" -- true
  ! pale "${own_bubble[@]}" || fail "a bubble was shown before any chat"
  answer_at chat_edit -- click "${chat[@]}"
  click "${chat_edit[@]}"
  answer_at chat_text -- xdotool type --window "$window" "hello mahjong"
  repeat_until said "Recv << Protocol::V10::ChatMsg m_channel=1 areaid=1 numid=1000 msg=hello mahjong" -- \
    click "${chat_send[@]}"
  repeat_until pale "${own_bubble[@]}" -- true
  shoot online-chat
}

# The table's tasks, with one taken, and its handbook.
online_table_tasks() {
  repeat_until served /v1/game/tasks -- click "${tasks[@]}"
  repeat_until still_around "${take_task[@]}" -- true
  repeat_until served /v1/game/tasks/reward -- click "${take_task[@]}"
  repeat_until served /v1/game/tasks 2 -- true
  repeat_until lit "${box_ok[@]}" -- true
  shoot online-tasks
  answer_at box_ok -- click "${box_ok[@]}"
  answer_at tasks_close -- click "${tasks_close[@]}"
  repeat_until pale "${handbook_page[@]}" -- click "${handbook[@]}"
  repeat_until still_around "${handbook_close[@]}" -- true
  shoot online-handbook
  repeat_until not_pale "${handbook_page[@]}" -- click "${handbook_close[@]}"
}

# A hand in automatic play, and out by the exit box.
online_hand() {
  repeat_until unlit "${beside_start[@]}" -- click "${start[@]}"
  repeat_until lit "${beside_start[@]}" -- play_automatically
  patience=$hand repeat_until hands_ended 1 -- true
  shoot online-result
  local lobbies
  lobbies=$(grep -sc -- "-- KW_MAINMENU End" "$log")
  repeat_until built KW_MAINMENU $((lobbies + 1)) -- leave_table $((lobbies + 1))
  repeat_until lit "${beside_confirm[@]}" -- open_exit_box
  click "${confirm[@]}"
  ended
  sent_every_request
}

# Against the servers started anew, the saved account logs in by itself, the room cards come, and the guides are over.
online_restart() {
  launch --assets "$deployment"
  repeat_until logged_in 1 -- true
  ! served /user/register/quick.json || fail "a guest account was asked for again"
  repeat_until still_around "${group[@]}" -- true
  shoot online-again
  ! said "Playing the guide" || fail "a guide played again after a restart"
  quit
  sent_every_request
}

play_online() {
  local name online_steps=(servers first_start log_in store quick_recharge bank sign_in_to_medals
    activities_and_announcements settings_and_help package registration table_chat table_tasks hand servers_again
    restart)
  for name in "${online_steps[@]}"; do
    online "$name"
  done
}

# Where the editor puts things at 960x640, in thousandths: the screen shrunk to two thirds in the upper right, the
# layout tree on the left, the attribute board below, the tool bar folded at the right edge above the board.
title=(528 312)
offset_x=(732 889)
save_change=(500 642)
top_row=(167 25)
add_node=(415 31)
bar_knob=(984 632)
save_xml=(833 632)

# The editor's look, as a digest. The shrunk screen keeps its lights and walker around the title and the quick start
# moving, so they are left out.
editor_look() {
  local moving="$((417 * width / 1000)),$((16 * height / 1000)) $((667 * width / 1000)),$((516 * height / 1000))"
  import -window "$window" -depth 8 png:- | convert - -fill black -draw "rectangle $moving" rgb:- | md5sum
}
looks_other_than() { [[ $(editor_look) != "$1" ]]; }
# settled: the editor looks the same in three looks a third of a second apart.
settled() {
  local first
  first=$(editor_look)
  sleep 0.3
  looks_other_than "$first" && return 1
  sleep 0.3
  ! looks_other_than "$first"
}
# edit ACTION...: gives the editor the input, and waits for its answer: it looks otherwise, and then stays so. Its
# panels slide and its rows fold at the pace of its frames, which a busy machine slows down.
edit() {
  local before
  before=$(editor_look)
  "$@"
  repeat_until looks_other_than "$before" -- true
  repeat_until settled -- true
}
# red X Y: the folded tool bar's knob is there.
red() {
  local colour
  colour=$(import -window "$window" -crop "1x1+$(($1 * width / 1000))+$(($2 * height / 1000))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}')
  ((16#${colour:1:2} >= 16#E0 && 16#${colour:3:2} <= 16#40 && 16#${colour:5:2} <= 16#40))
}
# The top left corner of the shrunk screen, beside the tree, where a long press on a row opens the tree's menu, as a
# digest.
menu_corner() {
  import -window "$window" -crop "$((83 * width / 1000))x$((219 * height / 1000))+$((333 * width / 1000))+0" \
    -depth 8 rgb:- | md5sum
}
corner_other_than() { [[ $(menu_corner) != "$1" ]]; }
# long_press X Y: holds a press on a row of the tree until it has opened the menu.
long_press() {
  local before
  before=$(menu_corner)
  xdotool mousemove --window "$window" $(($1 * width / 1000)) $(($2 * height / 1000)) mousedown 1
  repeat_until corner_other_than "$before" -- true
  xdotool mouseup 1
}
type_offset() {
  key BackSpace BackSpace BackSpace BackSpace
  xdotool type --window "$window" -- "-180"
  key Return
}

edit_layout() {
  launch --layout-editor --size 960x640
  key F12
  repeat_until said "Opened the layout editor over KW_MAINMENU" -- true
  # The tool bar comes in last, after the tree and the board.
  repeat_until red "${bar_knob[@]}" -- true
  repeat_until settled -- true
  shoot editor
  edit click "${title[@]}"
  edit click "${offset_x[@]}"
  edit type_offset
  edit click "${save_change[@]}"
  edit long_press "${top_row[@]}"
  edit click "${add_node[@]}"
  edit click "${bar_knob[@]}"
  click "${save_xml[@]}"
  local saved=$data/files/Resources/FrameworkConfig.xml
  repeat_until grep -q 'Keyword="新节点0"' "$saved" -- true
  shoot editor-saved
  quit

  grep -q 'Key="KW_TITLE".*Offset="-180,-20"' "$saved" || fail "the title's offset was not saved"
  # Each start begins a log of its own.
  launch --size 960x640
  ! grep -aq "BINDER_LOG" "$log" || fail "the saved layout does not build cleanly"
  key F12
  # The program says what it did with the key.
  repeat_until grep -aqE "F12 does nothing|layout editor" "$log" -- true
  said "F12 does nothing without --layout-editor" || fail "F12 did more than nothing without --layout-editor"
  quit
}

case $road in
  mouse) play_by_mouse ;;
  remote) play_by_remote ;;
  sizes) open_at_each_size ;;
  online) play_online ;;
  editor) edit_layout ;;
  *) fail "no such road" ;;
esac
