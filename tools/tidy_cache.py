#!/usr/bin/env python3
"""Remembers which sources clang-tidy found clean, so a lint run checks only what could have changed.

    tidy_cache.py stale BUILD_DIR FILE...   prints the files of the build not known clean, one per line
    tidy_cache.py clean BUILD_DIR FILE...   records the files as clean

A file's result depends only on what clang-tidy reads: its compile command, every file it includes (the
build's own dependency list, from Ninja) and the checks. Their contents make the key, so a file is skipped
only when clang-tidy would see exactly what it saw last time, wherever the checkout lives. A file the
build has not compiled yet, or compiled before its headers changed, has no trusted list and is always
checked. Only clean results are kept: a file with findings is checked again on every run.

The keys live in $XDG_CACHE_HOME/convoy/tidy (empty files); keys unused for 30 days are dropped.
"""
import hashlib
import json
import os
import pathlib
import subprocess
import sys
import time

REPO = pathlib.Path(__file__).resolve().parent.parent
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "convoy" / "tidy"
KEEP_DAYS = 30


def ninja_dependencies(build_dir):
    """Source file -> (its object, the files the object was built from), for lists Ninja holds valid."""
    listing = subprocess.run(["ninja", "-C", str(build_dir), "-t", "deps"], capture_output=True, text=True,
                             check=True).stdout
    result, target, files = {}, None, []
    for line in listing.splitlines() + [""]:
        if line and not line.startswith(" "):
            target = line.split(":")[0] if line.endswith("(VALID)") else None
            files = []
        elif line.strip():
            files.append(line.strip())
        elif target and files:
            # The first dependency is the source itself; Ninja prints paths as the compiler was given them.
            source = (build_dir / files[0]).resolve()
            result[source] = (build_dir / target, [(build_dir / f).resolve() for f in files])
            target = None
    return result


class KeyMaker:
    def __init__(self, build_dir):
        self.build_dir = build_dir
        self.dependencies = ninja_dependencies(build_dir)
        commands = json.loads((build_dir / "compile_commands.json").read_text())
        self.commands = {pathlib.Path(c["file"]).resolve(): c["command"] for c in commands}
        tool = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=True).stdout
        self.common = tool + (REPO / ".clang-tidy").read_text()
        self.digests = {}

    def where(self, path):
        """A path as the key names it: inside the checkout relative to it, so clones share their keys."""
        try:
            return "@/" + str(path.relative_to(REPO))
        except ValueError:
            return str(path)

    def digest(self, path):
        if path not in self.digests:
            self.digests[path] = hashlib.sha256(path.read_bytes()).hexdigest()
        return self.digests[path]

    def key(self, source):
        built = self.dependencies.get(source)
        command = self.commands.get(source)
        if built is None or command is None:
            return None
        target, dependencies = built
        try:
            # A file edited since its object was built may include more than the list knows.
            built_at = target.stat().st_mtime_ns
            if any(path.stat().st_mtime_ns > built_at for path in dependencies):
                return None
            inputs = sorted(f"{self.where(path)} {self.digest(path)}" for path in dependencies)
        except OSError:  # the object or a header is gone since the build
            return None
        text = "\n".join([self.common, command.replace(str(self.build_dir), "@build").replace(str(REPO), "@")]
                         + inputs)
        return hashlib.sha256(text.encode()).hexdigest()


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("stale", "clean"):
        sys.exit(__doc__)
    action, build_dir = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    keys = KeyMaker(build_dir)
    CACHE.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[3:]:
        source = (REPO / name).resolve()
        if source not in keys.commands:
            continue  # not compiled in this build (the browser's own files): clang-tidy has no command for it
        key = keys.key(source)
        mark = CACHE / key if key else None
        if action == "clean":
            if mark:
                mark.touch()
        elif mark and mark.exists():
            mark.touch()  # still in use
        else:
            print(name)
    if action == "clean":
        too_old = time.time() - KEEP_DAYS * 86400
        for mark in CACHE.iterdir():
            if mark.stat().st_mtime < too_old:
                mark.unlink(missing_ok=True)


if __name__ == "__main__":
    main()
