#!/usr/bin/env python3
"""Times the real program on a virtual display with software GL: its launch to the lobby, the switches between the
lobby and the offline table, and its resident memory at the table.

    python3 tools/measure_program.py [build/release/bin/velmora-mahjong] [--trips N] [--size WxH]
    python3 tools/measure_program.py --online build/release/bin/loopback-servers [--trips N]

With --online it plays against the loopback servers instead: it logs in on the on-screen keyboard and times the switches
from the lobby to the store and to the package and back, at 1280x720.

The program's log says when a screen has been built; each line is timed as it appears. The splash's hold and the
lobby's out-animation are the game's own pauses, and are taken out of the figures.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

# What the game waits for on purpose: the splash's last picture, and the lobby's fade before the table.
SPLASH_HOLD = 0.100
LOBBY_OUT_ANIMATION = 10 / 60
# The lobby and the table are in their places and take input once their in-animations are over.
SETTLE = 1.5
PATIENCE = 30
LOBBY = "-- KW_MAINMENU End"
TABLE = "-- KW_FRAMEWORK End"
LOGGED_IN = "RespPlayerCnt flag=0"
ROAD_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support", "servers", "road.json")

# Points of the lobby and its screens at 1280x720, in thousandths of the window, as the online road of
# tests/hosts/desktop/play_test.sh clicks them.
CHANGE_USER, NAME_FIELD, PASSWORD_FIELD, LOG_IN = (912, 72), (520, 232), (520, 326), (500, 489)
KEYBOARD_ROWS = [("qwertyuiop", 743, 200), ("asdfghjkl", 836, 200), ("zxcvbnm", 931, 151)]
KEY_STEP = 55
KEYBOARD_DONE = (824, 931)
# Each screen: the lobby's button, the screen's back button, and the line that tells it has been built. Only the
# lobby fades out.
SCREENS = {
    "store": ((40, 466), (82, 53), "-- KW_STORE End"),
    "package": ((941, 889), (39, 65), "-- KW_PACKAGE End"),
}


class Display:
    """An Xvfb of its own, on whatever number is free."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            sys.exit("no virtual display")
        return ":" + number

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


class Game:
    """The program, with the time at which each line of its log appeared."""

    def __init__(self, program, display, folder, size, options=()):
        self.log = os.path.join(folder, "velmora-mahjong", "velmora.log")
        self.lines = []
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=folder, XDG_RUNTIME_DIR=folder,
                           SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="none", LIBGL_ALWAYS_SOFTWARE="1")
        environment.pop("WAYLAND_DISPLAY", None)
        self.environment = environment
        self.started = time.monotonic()
        self.process = subprocess.Popen([program, "--size", size, *options], env=environment)
        self.window = None
        self.press_seconds = []

    def read(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return
        now = time.monotonic()
        lines = text.split("\n")[:-1]
        self.lines += [(now, line) for line in lines[len(self.lines):]]

    def wait_for(self, words, count=1):
        """The time at which the COUNTth line with the words appeared."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            self.read()
            times = [when for when, line in self.lines if words in line]
            if len(times) >= count:
                return times[count - 1]
            if self.process.poll() is not None:
                sys.exit("the program ended")
            time.sleep(0.002)
        sys.exit(f"no '{words}' in the log")

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.environment, check=True, capture_output=True,
                              text=True).stdout

    def find_window(self):
        self.window = self.xdotool("search", "--sync", "--name", "Velmora Mahjong").split()[0]
        geometry = self.xdotool("getwindowgeometry", self.window).split("Geometry: ")[1].split()[0]
        self.width, self.height = map(int, geometry.split("x"))

    def click(self, x, y):
        """At a point given in thousandths of the window."""
        self.xdotool("mousemove", "--window", self.window, str(x * self.width // 1000), str(y * self.height // 1000),
                     "click", "1")
        return time.monotonic()

    def press(self, x, y):
        """Like click, but the pointer is moved first, so that only the press and release are timed."""
        self.xdotool("mousemove", "--window", self.window, str(x * self.width // 1000), str(y * self.height // 1000))
        given = time.monotonic()
        self.xdotool("click", "1")
        self.press_seconds.append(time.monotonic() - given)
        return time.monotonic()

    def key(self, name):
        self.xdotool("key", "--window", self.window, name)
        return time.monotonic()

    def resident(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status)
        return int(fields["VmRSS"].split()[0]) / 1024, int(fields["VmHWM"].split()[0]) / 1024

    def end(self):
        self.process.terminate()
        self.process.wait(PATIENCE)


def milliseconds(seconds):
    return f"{seconds * 1000:.0f} ms"


def serve(servers, folder):
    """Starts the loopback servers with the online road's script, and answers them and the assets they deployed."""
    program = os.path.abspath(servers)
    assets = os.path.join(os.path.dirname(program), "..", "assets")
    deployment = os.path.join(folder, "online")
    process = subprocess.Popen([program, ROAD_SCRIPT, "--deploy", deployment, "--assets", assets, "--quiet"],
                               stdout=subprocess.PIPE, text=True)
    for line in process.stdout:
        if line.startswith("assets "):
            return process, deployment
    sys.exit("the servers did not start")


def log_in(game):
    """By the on-screen keyboard, as a player does."""
    keys = {letter: (x + index * KEY_STEP, y) for row, y, x in KEYBOARD_ROWS for index, letter in enumerate(row)}
    time.sleep(SETTLE)
    game.click(*CHANGE_USER)
    for field, text in ((NAME_FIELD, "tester"), (PASSWORD_FIELD, "secret")):
        time.sleep(SETTLE)
        game.click(*field)
        time.sleep(1)
        for letter in text:
            game.click(*keys[letter])
            time.sleep(0.3)
        game.click(*KEYBOARD_DONE)
    time.sleep(1)
    game.click(*LOG_IN)
    game.wait_for(LOGGED_IN)


def measure_screens(options):
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        servers, deployment = serve(options.online, folder)
        try:
            game = Game(os.path.abspath(options.program), display, folder, "1280x720", ["--assets", deployment])
            game.wait_for(LOBBY)
            game.find_window()
            log_in(game)
            lobbies = 1
            there, back = {name: [] for name in SCREENS}, {name: [] for name in SCREENS}
            for trip in range(1, options.trips + 1):
                for name, (button, way_back, built) in SCREENS.items():
                    time.sleep(SETTLE)
                    clicked = game.press(*button)
                    there[name].append(game.wait_for(built, trip) - clicked - LOBBY_OUT_ANIMATION)
                    time.sleep(SETTLE)
                    clicked = game.press(*way_back)
                    lobbies += 1
                    back[name].append(game.wait_for(LOBBY, lobbies) - clicked)
            game.end()
        finally:
            servers.terminate()
            servers.wait(PATIENCE)
    # A switch without a fade can be over before xdotool has returned from its press: it then reads 0 ms, and lasted at
    # most as long as the press itself.
    print(f"xdotool's press itself, median: {milliseconds(statistics.median(game.press_seconds))}")
    for name in SCREENS:
        print(f"lobby to {name} beyond the fade, median of {options.trips}: {milliseconds(statistics.median(there[name]))}"
              f", the slowest {milliseconds(max(there[name]))}; back, median {milliseconds(statistics.median(back[name]))}"
              f", the slowest {milliseconds(max(back[name]))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", nargs="?", default="build/release/bin/velmora-mahjong")
    parser.add_argument("--trips", type=int, default=10)
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--online", metavar="SERVERS", help="the loopback servers' program, to time the lobby's screens")
    options = parser.parse_args()
    if options.online:
        measure_screens(options)
        return

    with Display() as display, tempfile.TemporaryDirectory() as folder:
        game = Game(os.path.abspath(options.program), display, folder, options.size)
        lobby = game.wait_for(LOBBY) - game.started
        print(f"launch to the lobby: {milliseconds(lobby - SPLASH_HOLD)} "
              f"({milliseconds(lobby)} with the splash's hold)")
        game.find_window()

        to_table, to_lobby, builds, memory = [], [], [], []
        for trip in range(1, options.trips + 1):
            time.sleep(SETTLE)
            clicked = game.click(700, 500)
            built = game.wait_for(TABLE, trip)
            start = game.wait_for("-- KW_FRAMEWORK Start", trip)
            to_table.append(built - clicked - LOBBY_OUT_ANIMATION)
            builds.append(built - start)
            time.sleep(SETTLE)
            memory.append(game.resident())
            pressed = game.key("Escape")
            to_lobby.append(game.wait_for(LOBBY, trip + 1) - pressed)
        game.end()

    print(f"lobby to table, median of {options.trips}: {milliseconds(statistics.median(to_table))}, "
          f"of which building the table {milliseconds(statistics.median(builds))}; "
          f"the slowest {milliseconds(max(to_table))}")
    print(f"table to lobby, median of {options.trips}: {milliseconds(statistics.median(to_lobby))}; "
          f"the slowest {milliseconds(max(to_lobby))}")
    print(f"resident at the table: {memory[0][0]:.0f} MB on the first trip, {memory[-1][0]:.0f} MB on the last; "
          f"the peak {max(peak for _, peak in memory):.0f} MB")


if __name__ == "__main__":
    main()
