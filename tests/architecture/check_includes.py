#!/usr/bin/env python3
"""Checks the includes between the parts of the interpreter.

The parts are the top folders of src/, each a deployed piece: core (the
interpreter without Qt), platform (kestrilon-platform.so and the Qt pieces
every Qt module shares), windows (kestrilon-windows.so), media
(kestrilon-media.so) and app (the executable's entry point). A part may
include its own headers and those of the parts below it, never those of a
part above it or beside it; the core includes no Qt header at all. See
docs/architecture.md.

Usage: check_includes.py [SOURCE_ROOT]   (the repository's src/ by default)
Exit status 0 when every include keeps the rules, 1 otherwise.
"""
import os
import re
import sys

# The floor of each part: a part includes only parts on lower floors, and itself.
FLOORS = {"core": 1, "platform": 2, "windows": 3, "media": 3, "app": 4}
# Parts on one floor that stay apart: each is a module loaded on its own.
APART = {("windows", "media"), ("media", "windows")}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.MULTILINE)


def is_qt_header(name):
    """Qt's headers: <QtCore/...>, <QImage>, <Qt>, <qglobal.h> ..."""
    first = name.split("/")[0]
    return first.startswith("Qt") or (first[:1] == "Q" and first[1:2].isupper()) or first.startswith("qt") \
        or first in ("qglobal.h", "qnamespace.h")


def source_files(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(folder, name), root)


def problems(root):
    found = []
    for path in source_files(root):
        part = path.split(os.sep)[0]
        if part not in FLOORS:
            found.append(f"{path}: src/{part} is not a part ({', '.join(sorted(FLOORS))})")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
            text = handle.read()
        for included in PROJECT_INCLUDE.findall(text):
            target = included.split("/")[0]
            if not os.path.exists(os.path.join(root, included)):
                if os.path.exists(os.path.join(os.path.dirname(os.path.join(root, path)), included)):
                    found.append(f'{path}: includes "{included}" by a path relative to its folder; '
                                 "write it from src/")
                continue
            if target == part:
                continue
            if (part, target) in APART:
                found.append(f'{path}: includes "{included}": {part} and {target} are modules apart')
            elif FLOORS[target] >= FLOORS[part]:
                found.append(f'{path}: includes "{included}": {part} may not include {target}, a part above it')
        if part == "core":
            for included in SYSTEM_INCLUDE.findall(text):
                if is_qt_header(included):
                    found.append(f"{path}: includes <{included}>: the core sees no Qt header")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    found = problems(os.path.normpath(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) break the parts' rules (docs/architecture.md)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
