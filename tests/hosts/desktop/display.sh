# Gives the script that sources it a virtual display of its own. The server picks a free number itself, so that tests
# that run at the same time never race for one. A script that sets its own trap on EXIT calls end_display in it.

display_scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_scratch/number" 2>"$display_scratch/server.log" &
display_server=$!
# Fails at nothing, as it runs in traps under set -e; the server writes its log until it has gone.
end_display() {
  kill "$display_server" 2>/dev/null || true
  wait "$display_server" 2>/dev/null || true
  rm -rf "$display_scratch" || true
}
trap end_display EXIT

# The number is complete once its line is.
has_display() { (($(wc -l <"$display_scratch/number") > 0)); }
for ((wait = 0; wait < 100; ++wait)); do
  ! has_display && kill -0 "$display_server" 2>/dev/null || break
  sleep 0.1
done
if ! has_display; then
  echo "no virtual display:" >&2
  cat "$display_scratch/server.log" >&2
  exit 1
fi
export DISPLAY=:$(<"$display_scratch/number")
unset WAYLAND_DISPLAY XAUTHORITY
