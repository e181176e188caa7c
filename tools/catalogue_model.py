#!/usr/bin/env python3
"""Convoy's economy model: writes the JSON tables under data/ from a handful of constants.

    tools/catalogue_model.py            write the tables into data/
    tools/catalogue_model.py --out DIR  write them elsewhere
    tools/catalogue_model.py --report   also play the model and print when the milestones fall

The formulas are explained in docs/balance.md; change a constant here, rerun, and commit the tables with it.
"""

import argparse
import json
import math
import random
from pathlib import Path

MAX_ITEM_LEVEL = 30
FIRST_ITEM_POOL_ID = 38  # Item_1

# Vehicles.
PROFIT_BASE = 1.0  # coins per second of a level-1 vehicle
PROFIT_GROWTH = 2.6  # a merged vehicle earns this many times one of the two it consumed
CYCLE_BASE = 2.0  # seconds per earning cycle at level 1
CYCLE_STEP = 0.2  # added per level: bigger vehicles pay out less often but more each time
PAYBACK_BASE = 4.0  # seconds of its own earnings that a level-1 vehicle costs
# The payback time grows by this per level, which paces the whole game: steeply up to PAYBACK_TURN so the
# first hour moves from seconds to minutes per level, then more gently so the last levels take days.
PAYBACK_EARLY_GROWTH = 3.0
PAYBACK_TURN = 10
PAYBACK_LATE_GROWTH = 1.18
PRICE_COEFFICIENT = 1.35  # buy price factor per earlier purchase of the same level
UPGRADE_PRICE_FACTOR = 4.0  # base upgrade price over base buy price
UPGRADE_PRICE_COEFFICIENT = 1.3  # upgrade price factor per earlier upgrade
PROFIT_PER_UPGRADE = 1.08  # profit factor per upgrade

# Player levels.
MAX_PLAYER_LEVEL = 40
FIRST_LEVEL_CELLS = 6  # four in the front row (they shoot, they do not mine) and two miners
FULL_BOARD_CELLS = 20  # 4 columns x 5 rows
EXP_FIRST_LEVEL = 6
EXP_GROWTH = 1.3

# Discovery and level-up rewards, in seconds of the earnings they stand for.
DISCOVERY_SECONDS = 60.0
LEVELUP_PRICES = 3.0  # coins of a level-up: this many base prices of the vehicle typical for the level
LEVELUP_DIAMONDS_BASE = 5

# Boxes: weights by offset from a base level. The free box drops every 12 s, so its base is a third of the
# highest level reached: its worth stays a small share of what the next level needs. Prize boxes are rare
# (wheel, missions) and sit just below the highest level.
TOUCH_BOX_WEIGHTS = {-1: 30, 0: 60, 1: 10}
PRIZE_BOX_WEIGHTS = {-1: 30, 0: 50, 1: 20}


def touch_box_base(highest):
    return max(1, highest // 3)


def prize_box_base(highest):
    return max(1, highest - 3)

# Weapons and bullets. A front-row vehicle's damage per second grows by DPS_GROWTH per level, from
# DPS_BASE at level 1; the bullet's base damage is what delivers it once crits and the miss range average out.
DPS_BASE = 10.0
DPS_GROWTH = 2.2
FIRE_RATE_FIRST = 1.0  # seconds between volleys at level 1
FIRE_RATE_LAST = 0.6  # and at level 30
ROCKET_EVERY = 5  # every fifth level fires rockets that break every enemy in their blast
ROCKET_RADIUS = 0.8
BULLET_BOX = (0.4, 0.2)  # the swept box, before its quarter turn
MISS_RANGE = 0.2  # a hit loses up to this share of its damage
DAMAGE_PER_UPGRADE = 1.1
FIRST_BULLET_POOL_ID = 74  # Bullet_2; Bullet_1 is 24, numbered before the others


def share(level):
    return (level - 1) / (MAX_ITEM_LEVEL - 1)


def fire_rate(level):
    return round(FIRE_RATE_FIRST + (FIRE_RATE_LAST - FIRE_RATE_FIRST) * share(level), 3)


def bullets_per_volley(level):
    return 1 if level < 10 else 2 if level < 20 else 3


def muzzles(level):
    return 1 if level < 15 else 2


def crit_chance(level):
    return round(0.05 + 0.15 * share(level), 3)


def crit_amount(level):
    return round(1.5 + 0.5 * share(level), 3)


def is_rocket(level):
    return level % ROCKET_EVERY == 0


def dps(level):
    return DPS_BASE * DPS_GROWTH ** (level - 1)


def expected_hit_factor(level):
    """What one hit averages over its base damage: crits up, the miss range down."""
    return (1 + crit_chance(level) * (crit_amount(level) - 1)) * (1 - MISS_RANGE / 2)


def bullet_damage(level):
    per_second = bullets_per_volley(level) * muzzles(level) / fire_rate(level)
    return dps(level) / (per_second * expected_hit_factor(level))


def bullet_pool(level):
    return 24 if level == 1 else FIRST_BULLET_POOL_ID + level - 2


def weapons():
    return [{"Level": level, "FireRate": fire_rate(level), "NumberBullets": bullets_per_volley(level),
             "Muzzles": muzzles(level)} for level in range(1, MAX_ITEM_LEVEL + 1)]


def bullets():
    rows = []
    for level in range(1, MAX_ITEM_LEVEL + 1):
        damage, unit = compact(bullet_damage(level))
        rows.append({
            "BulletId": bullet_pool(level),
            "Level": level,
            "Kind": "Rocket" if is_rocket(level) else "Normal",
            "Damage": damage,
            "DamageUnit": unit,
            "SpeedMoving": round(25.0 + 10.0 * share(level), 2),
            "CritChange": crit_chance(level),
            "CritAmount": crit_amount(level),
            "DamageMissRange": MISS_RANGE,
            "DamageCoefficient": DAMAGE_PER_UPGRADE,
            "BoxCastWidth": BULLET_BOX[0],
            "BoxCastHeight": BULLET_BOX[1],
            "ExplodeRadius": ROCKET_RADIUS if is_rocket(level) else 0.0,
        })
    return rows


FREE_BOX_SECONDS = 12.0
FRONT_ROW_CELLS = 4
TAP_SHARE = 0.1


def compact(value):
    """(mantissa, unit) with the mantissa in [1, 1000) and 4 significant digits: magnitude lives in the unit."""
    if value <= 0:
        return 0.0, 0
    unit = 0
    while value >= 1000.0:
        value /= 1000.0
        unit += 1
    digits = max(0, 3 - int(math.floor(math.log10(value))))
    mantissa = round(value, digits)
    if mantissa >= 1000.0:
        mantissa, unit = round(mantissa / 1000.0, 3), unit + 1
    return mantissa, unit


def worth(mantissa, unit):
    return mantissa * 1000.0 ** unit


def profit(level):
    return PROFIT_BASE * PROFIT_GROWTH ** (level - 1)


def cycle(level):
    return round(CYCLE_BASE + CYCLE_STEP * (level - 1), 2)


def payback(level):
    early = min(level, PAYBACK_TURN) - 1
    late = max(0, level - PAYBACK_TURN)
    return PAYBACK_BASE * PAYBACK_EARLY_GROWTH ** early * PAYBACK_LATE_GROWTH ** late


def price(level):
    return profit(level) * payback(level)


def merge_exp(level):
    return level


def vehicles():
    rows = []
    for level in range(1, MAX_ITEM_LEVEL + 1):
        profit_value, profit_unit = compact(profit(level))
        price_value, price_unit = compact(price(level))
        upgrade_value, upgrade_unit = compact(price(level) * UPGRADE_PRICE_FACTOR)
        rows.append({
            "ItemPoolId": FIRST_ITEM_POOL_ID + level - 1,
            "Level": level,
            "PerCircleTime": cycle(level),
            "ProfitPerSec": profit_value,
            "ProfitPerSecUnit": profit_unit,
            "Exp": merge_exp(level),
            "Prices": price_value,
            "PricesUnit": price_unit,
            "PricesUpgrade": upgrade_value,
            "PricesUnitUpgrade": upgrade_unit,
            "PricesCoefficient": PRICE_COEFFICIENT,
            "PriceUpgradeCoefficient": UPGRADE_PRICE_COEFFICIENT,
            "ProfitPerUpgradeCoefficient": PROFIT_PER_UPGRADE,
            "BuyFromLevel": level,
        })
    return rows


def board_cells(player_level):
    return min(FULL_BOARD_CELLS, FIRST_LEVEL_CELLS + player_level - 1)


def level_up_exp(player_level):
    if player_level == MAX_PLAYER_LEVEL:
        return 0  # nothing left to earn: the HUD shows MAX
    return int(round(EXP_FIRST_LEVEL * EXP_GROWTH ** (player_level - 1)))


def levels():
    return [{"Level": k, "LevelUpExp": level_up_exp(k), "MaxItem": board_cells(k)}
            for k in range(1, MAX_PLAYER_LEVEL + 1)]


def typical_vehicle(player_level):
    """The highest vehicle level a player usually has when reaching a player level, spread evenly."""
    return 1 + round((player_level - 1) * (MAX_ITEM_LEVEL - 1) / (MAX_PLAYER_LEVEL - 1))


def levelup_rewards():
    rows = []
    for k in range(2, MAX_PLAYER_LEVEL + 1):
        coins, unit = compact(LEVELUP_PRICES * price(max(1, typical_vehicle(k) - 2)))
        rows.append({"Level": k, "diamond_reward": LEVELUP_DIAMONDS_BASE + k // 2,
                     "coins_reward": coins, "coins_unit_reward": unit})
    return rows


def discovery_rewards():
    rows = []
    for level in range(2, MAX_ITEM_LEVEL + 1):
        value, unit = compact(profit(level) * DISCOVERY_SECONDS)
        rows.append({"ItemLevel": level, "ValueReward": value, "UnitReward": unit})
    return rows


def box_table(weights, base):
    rows = []
    for highest in range(1, MAX_ITEM_LEVEL + 1):
        merged = {}
        for offset, weight in sorted(weights.items()):
            item = min(highest, max(1, base(highest) + offset))
            merged[item] = merged.get(item, 0) + weight
        details = [{"ItemLevel": item, "Percent": weight} for item, weight in sorted(merged.items())]
        rows.append({"Level": highest, "Details": details})
    return rows


def bars():
    rows = []
    top = math.log(profit(MAX_ITEM_LEVEL) * 10)
    for level in range(1, MAX_ITEM_LEVEL + 1):
        share = (level - 1) / (MAX_ITEM_LEVEL - 1)
        rows.append({"Level": level,
                     "Speed": round(0.3 + 0.7 * share, 3),
                     "Earning": round(math.log(profit(level) * 10) / top, 3),
                     "Damage": round(0.1 + 0.9 * share, 3)})
    return rows


def pictures(key, prefix):
    return [{key: n, "Icon": f"{prefix}_{n:02d}"} for n in range(1, MAX_ITEM_LEVEL + 1)]


def named_pictures(key, names):
    return [{key: name, "Icon": icon} for name, icon in names]


# The two highest vehicle levels reached are sold for diamonds only. A level-up pays 5 + k // 2 diamonds, so
# the top level costs about four level-ups late in the game: a jump worth saving for, never a stream.
DIAMOND_PRICE_BASE = 5
DIAMOND_PRICE_STEP = 3


def diamond_prices():
    return [{"Level": level, "Price": DIAMOND_PRICE_BASE + DIAMOND_PRICE_STEP * level}
            for level in range(1, MAX_ITEM_LEVEL + 1)]


# Equipment: (ability, currency, percent per level, first price as (mantissa, unit), price growth per level,
# player level that opens it, highest level; 0 is no limit). Earnings and discounts are bought with coins and
# capped at 20 levels (100 % more earnings, 50 % off); damage has no cap but doubles in price each level, and
# the critical hits are bought with diamonds and videos.
EQUIPMENT = [
    ("increase_earn_coins", "Cash", 5.0, (500.0, 0), 2.2, 2, 20, "coin"),
    ("discount_buy", "Cash", 2.5, (1.0, 1), 2.4, 3, 20, "icon_buy"),
    ("discount_upgrade_items", "Cash", 2.5, (1.5, 1), 2.4, 3, 20, "fx_level_up"),
    ("increase_damage", "Cash", 5.0, (300.0, 0), 2.0, 2, 0, "fx_hit"),
    ("increase_crit_rate", "Diamonds", 10.0, (10.0, 0), 1.5, 4, 10, "bullet_12"),
    ("increase_crit_amount", "Ads", 10.0, (1.0, 0), 1.0, 4, 10, "fx_explosion"),
]


def equipment():
    return [{"Ability": ability, "Currency": currency, "UpgradeValue": value, "Price": price[0],
             "PriceUnit": price[1], "PriceCoefficient": growth, "UpgradeFromLevel": opens, "MaxLevel": top,
             "Icon": icon}
            for ability, currency, value, price, growth, opens, top, icon in EQUIPMENT]


def tables():
    return {
        "diamond_prices.json": diamond_prices(),
        "equipment.json": equipment(),
        "vehicles.json": vehicles(),
        "levels.json": levels(),
        "levelup_rewards.json": levelup_rewards(),
        "discovery_rewards.json": discovery_rewards(),
        "random_reward.json": box_table(PRIZE_BOX_WEIGHTS, prize_box_base),
        "touch_box.json": box_table(TOUCH_BOX_WEIGHTS, touch_box_base),
        "item_bars.json": bars(),
        "weapons.json": weapons(),
        "bullets.json": bullets(),
        "vehicle_images.json": pictures("Level", "vehicle"),
        "number_icons.json": pictures("Id", "number"),
        "currency_icons.json": named_pictures("CurrencyId", [
            ("Diamonds", "currency_diamonds"), ("Coca", "currency_coca"), ("Cash", "currency_cash"),
            ("Ads", "currency_ads"), ("Lock", "currency_lock")]),
        "reward_icons.json": named_pictures("Id", [
            ("X5RewardCoins", "reward_x5_coins"), ("Diamonds", "reward_diamonds"), ("SpeedUp", "reward_speed_up"),
            ("Box", "reward_box"), ("Cash", "reward_cash")]),
    }


def write(out):
    out.mkdir(parents=True, exist_ok=True)
    for name, rows in tables().items():
        text = "[\n" + ",\n".join("  " + json.dumps(row) for row in rows) + "\n]\n"
        (out / name).write_text(text)


class Play:
    """A player who taps once a second for the first hour, merges at once, buys the cheapest vehicle per
    level-1 worth that coins may buy, and takes the free box. No boosts, upgrades, enemies or offline time."""

    def __init__(self, seed=1):
        self.rows = vehicles()
        self.dice = random.Random(seed)
        self.touch = box_table(TOUCH_BOX_WEIGHTS, touch_box_base)
        self.t = 0.0
        self.coins = 0.0
        self.board = []
        self.player = 1
        self.exp = 0
        self.highest = 1
        self.bought = [0] * (MAX_ITEM_LEVEL + 1)
        self.box_clock = FREE_BOX_SECONDS
        self.milestones = {}

    def cost(self, level):
        row = self.rows[level - 1]
        return worth(row["Prices"], row["PricesUnit"]) * PRICE_COEFFICIENT ** self.bought[level]

    def income(self):
        cells = board_cells(self.player)
        miners = max(0, cells - FRONT_ROW_CELLS) / cells
        return miners * sum(worth(self.rows[v - 1]["ProfitPerSec"], self.rows[v - 1]["ProfitPerSecUnit"])
                            for v in self.board)

    def mark(self, name):
        self.milestones.setdefault(name, self.t)

    def merge(self):
        merged = True
        while merged:
            merged = False
            for level in sorted(set(self.board)):
                if level < MAX_ITEM_LEVEL and self.board.count(level) >= 2:
                    self.board.remove(level)
                    self.board.remove(level)
                    self.board.append(level + 1)
                    self.mark("first merge")
                    self.gain_exp(merge_exp(level))
                    if level + 1 > self.highest:
                        self.highest = level + 1
                        self.mark(f"vehicle {self.highest}")
                    merged = True
                    break

    def gain_exp(self, exp):
        if self.player == MAX_PLAYER_LEVEL:
            return
        self.exp += exp
        need = level_up_exp(self.player)
        if self.exp >= need:
            self.exp -= need
            self.player += 1
            self.mark(f"player {self.player}")

    def free(self):
        return len(self.board) < board_cells(self.player)

    def buy(self):
        while True:
            if not self.free():
                lowest = min(self.board)
                if lowest >= max(1, self.highest - 2) or self.board.count(lowest) > 1:
                    return
                self.board.remove(lowest)  # the delete house makes room for something better
            choices = range(1, max(1, self.highest - 2) + 1)
            level = min(choices, key=lambda b: self.cost(b) / 2 ** (b - 1))
            if self.coins < self.cost(level):
                return
            self.coins -= self.cost(level)
            self.bought[level] += 1
            self.board.append(level)
            self.merge()

    def drop_box(self):
        row = self.touch[self.highest - 1]["Details"]
        drawn = self.dice.randrange(sum(d["Percent"] for d in row))
        running = 0
        for detail in row:
            running += detail["Percent"]
            if running > drawn:
                self.board.append(detail["ItemLevel"])
                return

    def run(self, until):
        while self.t < until and self.highest < MAX_ITEM_LEVEL:
            dt = 1.0 if self.t < 7200 else 10.0 if self.t < 86400 else 60.0
            self.t += dt
            self.coins += self.income() * dt
            if self.t <= 3600 and self.board:
                top = self.rows[max(self.board) - 1]
                tap = TAP_SHARE * worth(top["ProfitPerSec"], top["ProfitPerSecUnit"]) * top["PerCircleTime"]
                self.coins += max(1.0, tap) * dt
            self.box_clock -= dt
            while self.box_clock <= 0 and self.free():
                self.drop_box()
                self.box_clock += FREE_BOX_SECONDS
            self.box_clock = max(self.box_clock, 0.0)
            self.merge()
            self.buy()
        return self.milestones


def clock(seconds):
    if seconds < 120:
        return f"{seconds:.0f} s"
    if seconds < 7200:
        return f"{seconds / 60:.1f} min"
    if seconds < 172800:
        return f"{seconds / 3600:.1f} h"
    return f"{seconds / 86400:.1f} days"


def report():
    milestones = Play().run(until=120 * 86400)
    for name, seconds in sorted(milestones.items(), key=lambda item: item[1]):
        print(f"{name:>12}: {clock(seconds)}")
    print("damage per second of one front-row vehicle (upgrade 0, no boosts):")
    for level in range(1, MAX_ITEM_LEVEL + 1):
        value, unit = compact(dps(level))
        print(f"{level:>12}: {value} unit {unit}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent.parent / "data")
    parser.add_argument("--report", action="store_true")
    args = parser.parse_args()
    write(args.out)
    if args.report:
        report()


if __name__ == "__main__":
    main()
