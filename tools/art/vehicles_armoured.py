"""Levels 16-30: armoured vehicles, tanks and the golden flagship."""

import palette as pal
from svg import shade, tint
from vehicle_parts import MID, Draft


# Levels 16-20: armoured vehicles.


def jeep(d: Draft):
    s = d.svg
    d.shadow(8, 124, 42, 12)
    d.wheels([32, 98], 42, 16, 26)
    d.hull(8, 118, 40, 12)
    d.windshield(32, 34, 8, narrow=0.95)
    d.panel(42, 110, 32, 6, shade(d.tier.body, 0.4))
    for cx in (MID - 15, MID + 15):
        for cy in (58, 88):
            s.centred_rect(cx, cy, 22, 18, 5, fill=d.tier.trim)
    s.centred_rect(MID, 74, 72, 6, 3, fill=pal.INK)
    s.circle(MID, 120, 12, fill=pal.INK)
    s.circle(MID, 120, 5, fill="#59656e")
    d.headlights(14, 28, 7)


def armoured_car(d: Draft):
    d.shadow(6, 122, 42, 14)
    d.wheels([32, 96], 43, 16, 26)
    d.armour(6, 122, 42, 14)
    d.panel(14, 30, 30, 4, shade(d.tier.body, 0.15))
    d.vision_slits(24, 14, 18)
    d.hatch(MID, 70, 13)
    d.ribs(90, 118, 30, 2, shade(d.tier.body, 0.2))
    d.headlights(12, 30, 6)


def apc(d: Draft):
    d.shadow(4, 124, 46, 16)
    d.wheels([28, 64, 100], 47, 15, 24)
    d.armour(4, 124, 46, 16)
    d.panel(12, 34, 32, 6, tint(d.tier.body, 0.15))
    d.vision_slits(26, 14, 18)
    d.hatch(MID - 16, 66, 10)
    d.hatch(MID + 16, 66, 10)
    d.ribs(86, 118, 32, 2, shade(d.tier.body, 0.2))
    d.headlights(11, 32, 6)


def apc_gun(d: Draft):
    d.shadow(4, 124, 48, 16)
    d.wheels([26, 56, 86, 112], 49, 15, 20)
    d.armour(4, 124, 48, 16)
    d.panel(12, 30, 34, 6, tint(d.tier.body, 0.15))
    d.ribs(96, 120, 34, 2, shade(d.tier.body, 0.2))
    d.turret(70, 20, barrels=1, length=54)
    d.headlights(10, 34, 6)


def armoured_truck(d: Draft):
    d.shadow(4, 124, 50, 10)
    d.wheels([24, 84, 100, 116], 50, 15, 14)
    d.armour(4, 46, 44, 10)
    d.vision_slits(18, 14, 18)
    d.armour(48, 124, 50, 10)
    d.panel(58, 118, 38, 4, tint(d.tier.body, 0.12))
    d.stripes(58, 118, 58, 6)
    d.turret(88, 20, barrels=1, length=52)
    d.headlights(9, 30, 6)


# Levels 21-25: tanks and gun trucks.


def light_tank(d: Draft):
    d.shadow(6, 122, 46, 10)
    d.tracks(6, 122, 36, 18)
    d.armour(14, 116, 32, 10)
    d.panel(20, 36, 24, 4, tint(d.tier.body, 0.15))
    d.turret(76, 22, barrels=1, length=66)


def battle_tank(d: Draft):
    d.shadow(4, 124, 48, 10)
    d.tracks(4, 124, 38, 20)
    d.armour(12, 118, 36, 10)
    d.ribs(94, 114, 30, 2, shade(d.tier.body, 0.2))
    d.turret(76, 26, barrels=1, length=72)
    d.hatch(MID + 12, 70, 6)


def gun_truck(d: Draft):
    d.shadow(2, 126, 52, 10)
    d.wheels([22, 70, 90, 110], 52, 15, 16)
    d.armour(2, 42, 46, 10)
    d.vision_slits(16, 15, 20)
    d.armour(44, 126, 52, 10)
    for x in (MID - 38, MID + 38):
        d.beacon(x, 54, pal.SUN, 4)
    d.ribs(100, 122, 40, 2, shade(d.tier.body, 0.2))
    d.turret(80, 26, barrels=1, length=66)
    d.headlights(8, 32, 6)


def twin_tank(d: Draft):
    d.shadow(2, 126, 52, 10)
    d.tracks(2, 126, 42, 22)
    d.armour(10, 120, 40, 12)
    d.ribs(98, 116, 32, 2, shade(d.tier.body, 0.2))
    d.turret(78, 30, barrels=2, length=72)
    d.hatch(MID + 16, 92, 6)


def heavy_tank(d: Draft):
    d.shadow(2, 126, 56, 10)
    d.tracks(2, 126, 46, 22)
    for side in (-1, 1):
        d.svg.rect(MID + side * 46 - 6, 14, 12, 100, 4, fill=shade(d.tier.body, 0.25))
    d.armour(8, 122, 42, 12)
    d.turret(80, 34, barrels=2, length=76)
    d.turret(28, 10, barrels=1, length=24, cx=MID - 22)
    d.hatch(MID + 20, 98, 7)


# Levels 26-30: the elite convoy, purple and gold.


def rocket_truck(d: Draft):
    d.shadow(2, 126, 52, 10)
    d.wheels([22, 70, 90, 110], 52, 15, 16)
    d.armour(2, 40, 46, 10)
    d.vision_slits(15, 15, 20)
    d.armour(42, 126, 52, 10)
    d.rocket_pod(MID, 84, 80, 62, 3, 4)
    d.emblem(MID, 30, 7)
    d.headlights(8, 32, 6)


def twin_turret_tank(d: Draft):
    d.shadow(2, 126, 56, 10)
    d.tracks(2, 126, 46, 22)
    d.armour(8, 122, 42, 12)
    d.stripes(12, 118, 64, 5)
    d.turret(80, 20, barrels=1, length=62, cx=MID - 18)
    d.turret(80, 20, barrels=1, length=62, cx=MID + 18)
    d.emblem(MID, 110, 8)


def fortress(d: Draft):
    d.shadow(2, 126, 58, 10)
    d.tracks(2, 126, 48, 22)
    for side in (-1, 1):
        d.svg.rect(MID + side * 48 - 7, 12, 14, 104, 4, fill=d.tier.trim)
    d.armour(8, 122, 42, 14)
    d.rocket_pod(MID - 26, 104, 22, 28, 2, 1)
    d.rocket_pod(MID + 26, 104, 22, 28, 2, 1)
    d.turret(74, 34, barrels=2, length=70)
    d.emblem(MID, 20, 7)


def mega_convoy(d: Draft):
    d.shadow(2, 126, 60, 10)
    d.wheels([20, 50, 76, 100, 120], 58, 15, 14)
    d.armour(2, 126, 56, 14)
    d.stripes(10, 120, 96, 4)
    d.rocket_pod(MID - 34, 76, 20, 56, 3, 1)
    d.rocket_pod(MID + 34, 76, 20, 56, 3, 1)
    d.turret(100, 22, barrels=1, length=44)
    d.turret(56, 26, barrels=2, length=54)
    d.emblem(MID, 120, 5)


def golden_flagship(d: Draft):
    s = d.svg
    glow = s.radial([(0, pal.SUN, 0.55), (1, pal.SUN, 0)], MID, MID, 64)
    s.circle(MID, MID, 64, fill=glow)
    d.shadow(2, 126, 60, 12)
    d.tracks(2, 126, 48, 24)
    for side in (-1, 1):
        s.rect(MID + side * 50 - 7, 10, 14, 108, 5, fill=pal.GOLD, stroke=shade(pal.GOLD, 0.35), stroke_width=2)
    d.armour(6, 124, 44, 16)
    d.armour(14, 116, 34, 12, colour=tint(d.tier.body, 0.12))
    d.rocket_pod(MID - 28, 108, 22, 24, 2, 1)
    d.rocket_pod(MID + 28, 108, 22, 24, 2, 1)
    d.turret(72, 38, barrels=3, length=70, colour=pal.GOLD)
    d.emblem(MID, 72, 12, pal.GOLD)
