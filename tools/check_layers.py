#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer above its own.

Layers, lowest first; a folder may include its own layer and those below. Inside the play layer the
folders are ordered too, so board, combat and ui never include each other both ways. Backends under
src/platform/<backend>/ are the only places that may include SDL, SQLite, curl, sd-bus or emscripten.
"""
import pathlib
import re
import sys

# Folder (first path part under src/, or platform/<backend>) -> rank. A file may include ranks <= its own.
LAYERS = {
    "platform": 0,
    "core": 10,
    "economy": 20,
    # The play layer, its folders ordered among themselves.
    "services": 30,
    "ads": 31,
    "combat": 32,
    "board": 33,
    "ui": 34,
    "features": 35,
    "game": 40,
    "driver": 50,
}
# Backends sit above the engine layer they implement and below everything else.
BACKENDS = {"sdl", "sqlite", "curl", "dbus", "web"}
BACKEND_RANK = 5
# Third-party headers only a backend may include.
BACKEND_ONLY = re.compile(r"^(SDL2?/|SDL[_.]|sqlite3|curl/|systemd/|emscripten)")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(relative: pathlib.PurePosixPath):
    parts = relative.parts
    if len(parts) > 2 and parts[0] == "platform" and parts[1] in BACKENDS:
        return f"platform/{parts[1]}"
    return parts[0]


def rank_of(folder: str):
    if folder.startswith("platform/"):
        return BACKEND_RANK
    return LAYERS.get(folder)


def check(src: pathlib.Path):
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        folder = folder_of(relative)
        own = rank_of(folder)
        if own is None:
            problems.append(f"{relative}: folder '{folder}' has no layer (add it to tools/check_layers.py)")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, header = match.groups()
            where = f"src/{relative}:{number}: #include {bracket}{header}{'>' if bracket == '<' else bracket}"
            if bracket == "<":
                if BACKEND_ONLY.match(header) and not folder.startswith("platform/"):
                    problems.append(f"{where}: only a backend under src/platform/<backend>/ may include it")
                continue
            target = folder_of(pathlib.PurePosixPath(header))
            theirs = rank_of(target)
            if theirs is None or (src / header).exists() is False:
                continue
            if theirs > own or (target.startswith("platform/") and target != folder):
                problems.append(f"{where}: '{folder}' may not include '{target}' (layers build only downward)")
    return problems


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = check(root / "src")
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} upward include(s)")
        return 1
    print("layers: every include points downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
