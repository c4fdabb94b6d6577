#!/usr/bin/env python3
"""Fails when a key is written in two or more places of src/ or hosts/, and lists each such key with its places.

A key is a widget key or a key of a stored value: a text that begins with "KW_", the text of a constant whose name
ends in Key, Keys, Prefix or Format, or a text in a namespace of keys (`stored`, or one whose name ends in Key, Keys
or _keys). Each is written once, as a named constant, and used by name: stored keys in src/platform/stored_values.h,
widget keys in the header of the module that owns the widget (docs/contributing.md). Comments do not count, nor
texts that cannot be keys: printf formats of numbers, file extensions and texts with blanks.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ("src", "hosts")
# Includes, comments, and the texts and characters in which a comment mark means nothing.
TOKEN = re.compile(r'#include [^\n]*|//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
NAMED = re.compile(r'\bk\w+(?:Key|Keys|Prefix|Format)\s*(?:\[\s*\])?\s*=\s*"((?:[^"\\\n]|\\.)*)"')
KEY_NAMESPACE = re.compile(r"^namespace (stored|\w*(?:Key|Keys|_keys)) \{\n(.*?)\n\}  // namespace \1$", re.S | re.M)
NOT_A_KEY = re.compile(r"^[%.]|\s")


def sources():
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(ROOT).as_posix(), path.read_text()


def texts(code):
    """Each text of the code with its line, and the code without its comments."""
    found = []
    kept = []
    last = 0
    for match in TOKEN.finditer(code):
        token = match.group(0)
        kept.append(code[last : match.start()])
        if token.startswith("#"):
            kept.append(token)
        elif token.startswith('"'):
            found.append((token[1:-1], code.count("\n", 0, match.start()) + 1))
            kept.append(token)
        elif token.startswith("'"):
            kept.append(token)
        else:
            kept.append("\n" * token.count("\n"))
        last = match.end()
    kept.append(code[last:])
    return found, "".join(kept)


def duplicated_keys():
    places = defaultdict(list)
    keys = set()
    for name, code in sources():
        found, kept = texts(code)
        for text, line in found:
            places[text].append(f"{name}:{line}")
        named = NAMED.findall(kept)
        for namespace in KEY_NAMESPACE.finditer(code):
            named += [text for text, _ in texts(namespace.group(2))[0]]
        keys.update(text for text, _ in found if text.startswith("KW_"))
        keys.update(text for text in named if text and not NOT_A_KEY.search(text))
    for key in sorted(keys):
        if len(places[key]) > 1:
            yield f'"{key}" is written in {len(places[key])} places: {", ".join(places[key])}'


if __name__ == "__main__":
    found = list(duplicated_keys())
    if found:
        found.append(f"{len(found)} keys are written more than once: name each once (docs/contributing.md, Keys)")
    sys.exit("\n".join(found) or 0)
