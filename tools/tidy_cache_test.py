#!/usr/bin/env python3
"""The lint cache must never call a file clean that clang-tidy would now see differently.

Builds a two-file project with Ninja (a source including a header) and checks when its key holds."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tidy_cache  # noqa: E402

BUILD_NINJA = """\
rule cxx
  command = c++ -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
build main.o: cxx {source}
"""


class TidyCacheKey(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.folder.name)
        self.build = root / "build"
        self.build.mkdir()
        self.source, self.header = root / "main.cpp", root / "shared.h"
        self.header.write_text("inline int shared() { return 1; }\n")
        self.source.write_text('#include "shared.h"\nint main() { return shared(); }\n')
        (self.build / "build.ninja").write_text(BUILD_NINJA.format(source=self.source))
        self.write_command("-O1")
        self.compile()

    def tearDown(self):
        self.folder.cleanup()

    def write_command(self, flags):
        command = f"c++ {flags} -c {self.source} -o main.o"
        (self.build / "compile_commands.json").write_text(
            json.dumps([{"directory": str(self.build), "command": command, "file": str(self.source)}]))

    def compile(self):
        subprocess.run(["ninja", "-C", str(self.build)], check=True, capture_output=True)

    def key(self):
        return tidy_cache.KeyMaker(self.build).key(self.source)

    def test_the_key_holds_only_while_what_clang_tidy_reads_is_unchanged(self):
        first = self.key()
        self.assertIsNotNone(first)
        self.assertEqual(first, self.key(), "the same inputs must give the same key")

        cases = [
            ("an included header changes", lambda: self.header.write_text("inline int shared() { return 2; }\n")),
            ("the source changes", lambda: self.source.write_text(
                '#include "shared.h"\nint main() { return shared() + 1; }\n')),
            ("the flags change", lambda: self.write_command("-O2")),
        ]
        seen = {first}
        for what, change in cases:
            with self.subTest(what):
                change()
                self.compile()
                key = self.key()
                self.assertIsNotNone(key)
                self.assertNotIn(key, seen, f"{what}: the old key still matched")
                seen.add(key)

    def test_a_source_newer_than_its_object_has_no_key(self):
        # Its dependency list may be missing a header added since; it must be checked, not trusted.
        self.source.write_text('#include "shared.h"\n#include <vector>\nint main() { return shared(); }\n')
        self.assertIsNone(self.key())


if __name__ == "__main__":
    unittest.main()
