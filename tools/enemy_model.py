#!/usr/bin/env python3
"""Writes data/enemies.json and data/waves.json, the enemy kinds and the level round's wave levels.

Hit points are sized from the weapons' damage per second (docs/balance.md): DPS(L) = 10 x 2.2^(L-1) for one
front-row vehicle. Run from the repository root: python3 tools/enemy_model.py
"""
import json
import pathlib

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"

# Per kind: hit points and coins per level of the enemy, top speed (world units a second), variant count.
KINDS = {
    "Rock": {"Hp": 15.0, "GoldDrop": 4.0, "SpeedMoving": 1.5, "Variants": 3},
    "Boss": {"Hp": 150.0, "GoldDrop": 40.0, "SpeedMoving": 0.6, "Variants": 3},
    "Virus": {"Hp": 12.0, "GoldDrop": 3.0, "SpeedMoving": 1.2, "Variants": 8},
    "Trap": {"Hp": 25.0, "GoldDrop": 6.0, "SpeedMoving": 0.8, "Variants": 14},
}
# Later pictures of a kind are a little tougher and pay a little more.
VARIANT_STEP = 0.05

# One kind per wave level; every entry after the first grows with the level round.
WAVES = [
    {"MaxEnemyOnScreen": 3, "Waves": [("Virus", 4, True), ("Virus", 2, True)]},
    {"MaxEnemyOnScreen": 2, "Waves": [("Rock", 3, True)]},
    {"MaxEnemyOnScreen": 2, "Waves": [("Trap", 3, True)]},
    {"MaxEnemyOnScreen": 3, "Waves": [("Virus", 5, True)]},
    {"MaxEnemyOnScreen": 1, "Waves": [("Boss", 1, False)]},
]


def sig4(x):
    return float(f"{x:.4g}")


def enemies():
    rows = []
    for kind, tune in KINDS.items():
        for v in range(1, tune["Variants"] + 1):
            factor = 1 + VARIANT_STEP * (v - 1)
            rows.append({
                "EnemyId": kind, "Variant": v,
                "Hp": sig4(tune["Hp"] * factor), "HpUnit": 0, "HpCoefficient": 1.0,
                "GoldDrop": sig4(tune["GoldDrop"] * factor), "GoldDropUnit": 0, "GoldCoefficient": 1.0,
                "SpeedMoving": tune["SpeedMoving"],
            })
    return rows


def waves():
    rows = []
    for number, level in enumerate(WAVES, start=1):
        rows.append({
            "WaveLevel": number, "MaxEnemyOnScreen": level["MaxEnemyOnScreen"],
            "Waves": [{"WaveIndex": i, "EnemyId": kind, "EnemyAmount": amount, "IsIncreaseEachLevelRound": scaled}
                      for i, (kind, amount, scaled) in enumerate(level["Waves"], start=1)],
        })
    return rows


def write(name, rows):
    lines = ",\n".join("  " + json.dumps(row) for row in rows)
    (DATA / name).write_text("[\n" + lines + "\n]\n")


if __name__ == "__main__":
    write("enemies.json", enemies())
    write("waves.json", waves())
