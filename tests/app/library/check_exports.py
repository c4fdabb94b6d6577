#!/usr/bin/env python3
"""Compares what a shared library exports with the native methods that the Java classes declare."""
import re
import subprocess
import sys
from pathlib import Path

JAVA = Path(__file__).resolve().parents[2] / "bridge/jni"

expected = {"JNI_OnLoad", "CreateClientInterfaceEx"}
for name in ("com/vq/sysfunc/SysFunc", "com/vq/engine/Renderer"):
    for method in re.findall(r"\bnative \w+ (\w+)\(", (JAVA / f"{name}.java").read_text(encoding="utf-8")):
        expected.add(f"Java_{name.replace('/', '_')}_{method}")

listing = subprocess.check_output(["nm", "--dynamic", "--defined-only", "--just-symbols", sys.argv[1]], text=True)
exported = set(listing.split())
faults = [f"missing: {name}" for name in expected - exported] + [f"leaked: {name}" for name in exported - expected]
sys.exit("\n".join(sorted(faults)) or 0)
