#!/usr/bin/env python3
"""Times the real program on a virtual display with software GL: its launch to the lobby, the switches between the
lobby and the offline table, and its resident memory at the table.

    python3 tools/measure_program.py [build/release/bin/velmora-mahjong] [--trips N] [--size WxH]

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

    def __init__(self, program, display, folder, size):
        self.log = os.path.join(folder, "velmora-mahjong", "velmora.log")
        self.lines = []
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=folder, XDG_RUNTIME_DIR=folder,
                           SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="none", LIBGL_ALWAYS_SOFTWARE="1")
        environment.pop("WAYLAND_DISPLAY", None)
        self.environment = environment
        self.started = time.monotonic()
        self.process = subprocess.Popen([program, "--size", size], env=environment)
        self.window = None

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", nargs="?", default="build/release/bin/velmora-mahjong")
    parser.add_argument("--trips", type=int, default=10)
    parser.add_argument("--size", default="1280x720")
    options = parser.parse_args()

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
