#!/usr/bin/env python3
"""Fails when a source folder includes from one that stands on it (see layers.txt)."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# A planned folder keeps its place in the order.
LINES = (ROOT / "tools/layers.txt").read_text().splitlines()
LAYERS = [line.split()[0] for line in LINES if line.strip() and not line.startswith("#")]
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def rank(path):
    """The position of the innermost layer that holds the path, or -1."""
    holders = [layer for layer in LAYERS if path.startswith(layer + "/")]
    return LAYERS.index(max(holders, key=len)) if holders else -1


def upward_includes():
    for source in sorted((ROOT / "src").rglob("*")):
        if source.suffix in (".h", ".cpp"):
            name = source.relative_to(ROOT).as_posix()
            for header in INCLUDE.findall(source.read_text()):
                if rank("src/" + header) > rank(name):
                    yield f"{name}: includes {header}, which lies in a higher folder"


if __name__ == "__main__":
    sys.exit("\n".join(upward_includes()) or 0)
