#!/usr/bin/env python3
"""Writes the game's generated pictures into data/art/ (or --out DIR). Rerun after changing a design and commit
the pictures with it; hand-drawn pictures in the folder (icon, cell, background) are left alone."""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import bullets  # noqa: E402
import effects  # noqa: E402
import enemies  # noqa: E402
import flags  # noqa: E402
import icons  # noqa: E402
import ui  # noqa: E402
import vehicles  # noqa: E402

SETS = [vehicles, icons, enemies, bullets, effects, ui, flags]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    default_out = Path(__file__).resolve().parents[2] / "data" / "art"
    parser.add_argument("--out", type=Path, default=default_out)
    parser.add_argument("--only", default="", help="write only pictures whose name contains this")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    written = 0
    for module in SETS:
        for name, picture in module.pictures().items():
            if args.only in name:
                (args.out / f"{name}.svg").write_text(picture.text())
                written += 1
    print(f"{written} pictures written to {args.out}")


if __name__ == "__main__":
    main()
