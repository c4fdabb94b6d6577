# Starts the loopback servers for a game against them; sourced by ./dev and by the desktop road.
#
# The game keeps the lobby servers of the game list it was sent, and at its next start it asks them first, before
# those of its assets: so the servers of a data folder that is kept listen where they did the last time, on the ports
# that the folder remembers in its file loopback-ports.

# start_servers DATA OUTPUT LOG PROGRAM ARGUMENT...: starts the servers, PROGRAM with its script and --deploy FOLDER
# among the arguments, in the background; puts their process in $serving and returns once they have deployed the game's
# assets. They print where they are into OUTPUT and their requests into LOG. With DATA, the game's data folder, they
# take the ports that it remembers, and it then remembers theirs. Says why and returns 1 when they cannot start.
start_servers() {
  local data=$1 output=$2 log=$3 ports=() remembered='' name port
  shift 3
  if [[ -n $data ]]; then
    remembered=$data/loopback-ports
    if [[ -f $remembered ]]; then
      while read -r name port; do
        [[ $name != lobby && $name != web ]] || ports+=("--$name-port" "$port")
      done <"$remembered"
    fi
  fi
  # Made before the wait reads them: the servers' own redirections come only once their process has started.
  if ! : 2>/dev/null >"$output" || ! : 2>/dev/null >"$log"; then
    echo "The loopback servers cannot write their output to $output and their log to $log." >&2
    return 1
  fi
  "$@" "${ports[@]}" >"$output" 2>"$log" &
  serving=$!
  until grep -q "^assets " "$output"; do
    if ! kill -0 "$serving" 2>/dev/null; then
      wait "$serving" || true
      serving=
      cat "$log" >&2
      if ((${#ports[@]})) && grep -q "cannot listen on port" "$log"; then
        echo "The game kept in $data asks first for the servers it played against last time, and so they" \
          "listen where they did ($(paste -sd , "$remembered" | sed 's/,/, /g')); a port of theirs is taken:" \
          "is a game of that folder still running? End what holds the port, or play with another data folder." >&2
      fi
      return 1
    fi
    sleep 0.1
  done
  [[ -z $remembered ]] || {
    mkdir -p "$data" &&
      printf 'lobby %s\nweb %s\n' "$(sed -n 's/^lobby //p' "$output")" "$(sed -n 's/^web .*://p' "$output")" \
        >"$remembered.new" && mv "$remembered.new" "$remembered"
  }
}
