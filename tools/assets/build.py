"""usage: build.py art|fonts|layouts|sounds ASSETS_FOLDER TARGET_FOLDER"""
import importlib
import sys
from pathlib import Path

if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    step, source, target = sys.argv[1:]
    importlib.import_module(step).build(Path(source) / step, Path(target))
