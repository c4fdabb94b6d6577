#!/usr/bin/env python3
"""Runs every test program of the release build once, whole, in one process.

ctest runs each test in a process of its own. Here each program runs all its tests one after another, in the folder
and with the arguments that ctest gives it, so that a test that passes alone but fails after the others, because it
finds what they left in the process, fails here, and its program is named. A program must also run every test that
ctest knows of it: one that ends early fails too, and so does a build in which ctest lists no program.
"""

import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"
LOGS = BUILD / "whole_programs"
# As the test presets set it.
ENVIRONMENT = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "2"}
# Far above the longest program on a busy machine; a program that hangs must not hold CI up for ever.
TIMEOUT_SECONDS = 1800
TAIL_LINES = 40


class Program:
    def __init__(self, path, folder, arguments):
        self.path = path
        self.name = Path(path).name
        self.folder = folder
        self.arguments = arguments
        self.tests = 0


def programs():
    """The test programs as ctest runs them, each with the number of its tests."""
    listed = subprocess.run(["ctest", "--test-dir", str(BUILD), "--show-only=json-v1"], capture_output=True,
                            text=True)
    if listed.returncode != 0:
        sys.exit(f"whole programs: ctest cannot list the tests in {BUILD} (it exited with {listed.returncode}): "
                 f"{listed.stderr.strip() or 'is the release build there?'}")
    listing = listed.stdout
    found = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command", [])
        if not command or not command[0].endswith("_tests") or "--gtest_filter" not in " ".join(command):
            continue
        properties = {entry["name"]: entry["value"] for entry in test.get("properties", [])}
        arguments = [argument for argument in command[1:] if not argument.startswith("--gtest_filter=")]
        program = found.setdefault(command[0], Program(command[0], properties.get("WORKING_DIRECTORY"), arguments))
        if (program.folder, program.arguments) != (properties.get("WORKING_DIRECTORY"), arguments):
            sys.exit(f"whole programs: ctest runs the tests of {program.name} in two ways")
        program.tests += 1
    if not found:
        # Nothing to run would pass while checking nothing.
        sys.exit(f"whole programs: ctest lists no test program in {BUILD}; build the release tests first")
    return sorted(found.values(), key=lambda program: -program.tests)


def run(program):
    """A sentence on how it went, and whether it passed."""
    log = LOGS / f"{program.name}.log"
    started = time.monotonic()
    with open(log, "w") as output:
        try:
            result = subprocess.run([program.path, *program.arguments], cwd=program.folder, stdout=output,
                                    stderr=subprocess.STDOUT, env={**os.environ, **ENVIRONMENT},
                                    timeout=TIMEOUT_SECONDS)
            code = result.returncode
        except subprocess.TimeoutExpired:
            code = None
    seconds = time.monotonic() - started
    text = log.read_text(errors="replace")
    # The program's own summary comes last: a test may run the program again for a test of its own.
    ran = re.findall(r"^\[==========\] (\d+) tests? from .* ran\.", text, re.MULTILINE)
    ran = int(ran[-1]) if ran else None
    skipped = sorted(set(re.findall(r"^\[  SKIPPED \] (\S+) \(", text, re.MULTILINE)))
    failed = sorted(set(re.findall(r"^\[  FAILED  \] (\S+) \(", text, re.MULTILINE)))
    if code is None:
        problem = f"did not end within {TIMEOUT_SECONDS} s"
    elif code < 0:
        problem = f"died of signal {-code}"
    elif code != 0:
        problem = f"exited with {code}"
    elif ran != program.tests:
        problem = f"ran {ran if ran is not None else 'none'} of its {program.tests} tests"
    else:
        note = f", skipped {' '.join(skipped)}" if skipped else ""
        return f"{program.name}: {program.tests} tests in {seconds:.0f} s{note}", True
    lines = [f"{program.name} fails whole in one process: it {problem} after {seconds:.0f} s"]
    lines += [f"  failed: {name}" for name in failed]
    if not failed:
        lines += ["  its output ends:"] + ["    " + line for line in text.splitlines()[-TAIL_LINES:]]
    lines.append(f"  its output: {log}")
    return "\n".join(lines), False


def main():
    listed = programs()
    LOGS.mkdir(parents=True, exist_ok=True)
    jobs = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    passed = True
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for done in concurrent.futures.as_completed([pool.submit(run, program) for program in listed]):
            report, good = done.result()
            print(report, flush=True)
            passed = passed and good
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
