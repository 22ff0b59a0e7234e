#!/usr/bin/env python3
"""Checks the includes of the source folders against the layers (HACKING.md).

Logic depends one way: platform <- state <- levels, captures <- launcher <- app. Each folder's
windows live in its ui/ subfolder, which may use the logic and ui/ folders below it and the kit.
The kit stands on platform/ (and platform/ui/) alone. A logic library never includes a ui/
header, the kit or a Qt Widgets header.

Usage: check-layers.py [--root DIR] [--qt-headers DIR]
Prints one line per broken include ("file:line: ...") and exits with 1 when there is one.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

LOGIC = ["platform", "state", "levels", "captures", "launcher"]

# What each layer may include, besides its own folder.
BELOW = {
    "platform": [],
    "state": ["platform"],
    "levels": ["platform", "state"],
    "captures": ["platform", "state"],
    "launcher": ["platform", "state", "levels", "captures"],
}


def allowed_layers():
    allowed = {}
    for logic, below in BELOW.items():
        allowed[logic] = set(below) | {logic}
        # A ui/ library uses the logic and ui/ libraries below it, its own logic and the kit.
        allowed[logic + "/ui"] = (
            allowed[logic] | {layer + "/ui" for layer in below} | {logic + "/ui", "kit"}
        )
    allowed["kit"] = {"platform", "platform/ui", "kit"}
    allowed["app"] = set(allowed) | {"kit", "app"}
    return allowed


ALLOWED = allowed_layers()
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    """The layer of a path from the source root ("levels/ui/frm_randomness.h"), or None."""
    parts = path.split("/")
    top = parts[0]
    if top == "kit" or top == "app":
        return top
    if top in LOGIC:
        if len(parts) > 2 and parts[1] == "ui":
            return top + "/ui"
        return top
    return None


def qt_widgets_headers(qt_headers):
    """Every header name of the Qt Widgets modules ("QWidget", "qwidget.h", ...)."""
    roots = [qt_headers] if qt_headers else []
    for query in (["qtpaths6", "--query", "QT_INSTALL_HEADERS"],
                  ["qmake6", "-query", "QT_INSTALL_HEADERS"]):
        try:
            roots.append(subprocess.run(query, capture_output=True, text=True).stdout.strip())
        except OSError:
            pass
    roots += glob.glob("/usr/include/*/qt6") + ["/usr/include/qt6"]
    for root in roots:
        names = set()
        for module in ("QtWidgets", "QtOpenGLWidgets"):
            folder = os.path.join(root, module)
            if os.path.isdir(folder):
                names |= set(os.listdir(folder))
        if names:
            return names
    sys.exit("check-layers: the Qt Widgets headers were not found (give --qt-headers)")


def source_files(root):
    for top in LOGIC + ["kit", "app"]:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check_file(root, path, widgets):
    """The broken includes of one file, as messages."""
    layer = layer_of(path)
    logic = layer in LOGIC
    problems = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{path}:{number}: "
            if kind == "<":
                module = name.split("/")[0]
                if logic and (module in ("QtWidgets", "QtOpenGLWidgets") or name in widgets):
                    problems.append(where + f"<{name}> is Qt Widgets, which the logic library "
                                    f"{layer} does not use: move the window code to {layer}/ui")
                continue
            target = layer_of(name)
            if target is None or ".." in name.split("/"):
                problems.append(where + f'"{name}" is not a path from the source root into a '
                                "source folder")
            elif target not in ALLOWED[layer]:
                problems.append(where + f'"{name}" ({target}) is not below {layer}')
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--qt-headers", default="")
    args = parser.parse_args()
    widgets = qt_widgets_headers(args.qt_headers)
    problems = []
    count = 0
    for path in source_files(args.root):
        count += 1
        problems += check_file(args.root, path, widgets)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the layers (see HACKING.md)")
        return 1
    print(f"check-layers: {count} files keep to their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
