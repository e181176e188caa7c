#!/usr/bin/env python3
"""Lists the work left for features not built yet, from `// pending(feature): what` comments under src/.

Fails when a comment names a feature this list does not know, when a feature's mark (the file or the text
that shows it is built) is there while comments still wait for it, and when a placeholder is written
without the tag ("... once X exists"), so none goes stale unseen.
"""
import pathlib
import re
import sys

# Feature -> (what it is, the file that holds it once built, a text that file must hold; None: any).
FEATURES = {
    "tutorial": ("the lessons for a new player", "src/ui/tutorial_manager.h", None),
    "missions": ("the mission list and its progress", "src/features/mission_manager.h", None),
    "bonus": ("the bonus pick-up over the board", "src/features/bonus_manager.h", None),
    "banner": ("the banner ad", "src/ads/ad_networks_manager.h", "Banner"),
    "equipment": ("the equipment table and its upgrades", "data/equipments.json", None),
    "shop": ("the item and equipment shop", "src/features/shop_manager.h", None),
}

TAG = re.compile(r"//\s*pending\(([\w-]+)\):\s*(.*)")
UNTAGGED = re.compile(r"//.*\bonce\b[^.]{0,40}\bexists?\b", re.IGNORECASE)


def is_built(root: pathlib.Path, mark: str, needle):
    path = root / mark
    if not path.is_file():
        return False
    return needle is None or needle in path.read_text(encoding="utf-8")


def scan(root: pathlib.Path):
    pending, problems = {}, []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{relative}:{number}"
            tag = TAG.search(line)
            if tag:
                feature, what = tag.groups()
                if feature not in FEATURES:
                    problems.append(f"{where}: unknown feature '{feature}' (add it to tools/list_pending.py)")
                pending.setdefault(feature, []).append(f"{where}: {what}")
            elif UNTAGGED.search(line):
                problems.append(f"{where}: a placeholder without its tag; write `// pending(feature): ...`")
    for feature, places in pending.items():
        if feature in FEATURES and is_built(root, FEATURES[feature][1], FEATURES[feature][2]):
            problems.append(f"pending({feature}): {FEATURES[feature][1]} says it is built; "
                            f"do the {len(places)} place(s) below or drop their tags")
    return pending, problems


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    pending, problems = scan(root)
    for feature in sorted(pending):
        print(f"{feature} ({FEATURES.get(feature, ('?',))[0]}):")
        for place in pending[feature]:
            print(f"  {place}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
