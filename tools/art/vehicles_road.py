"""Levels 1-15: the civilian convoy, from a scooter to a semi."""

import palette as pal
from svg import shade, tint
from vehicle_parts import MID, Draft


# Levels 1-5: scooters and small cars.


def scooter(d: Draft):
    s = d.svg
    d.shadow(12, 114, 17, 17)
    bike_wheels(d, (22, 104), 13)
    d.hull(16, 112, 18, 18)
    d.panel(40, 98, 11, 8, shade(d.tier.body, 0.15))
    handlebar(d, 30, 60, 27)
    s.circle(MID, 16, 6, fill=pal.LIGHT_FRONT)
    s.centred_rect(MID, 86, 24, 36, 11, fill=pal.INK)
    rider(d, 60, 16)
    s.centred_rect(MID, 112, 10, 5, 2, fill=pal.LIGHT_REAR)


def bike_wheels(d: Draft, ys, w):
    for y in ys:
        d.svg.centred_rect(MID, y, w, 26, 5, fill=pal.INK)


def handlebar(d: Draft, y, w, grip):
    """The bar across the front, with a mirror at each grip."""
    d.svg.centred_rect(MID, y, w, 8, 4, fill=pal.INK)
    for side in (-1, 1):
        d.svg.centred_rect(MID + side * grip, y, 9, 10, 3, fill=d.tier.trim)


def rider(d: Draft, cy, r):
    s = d.svg
    s.ellipse(MID, cy + r * 0.5, r * 1.35, r * 0.8, fill=pal.SLATE_LIGHT)
    s.circle(MID, cy, r, fill=d.tier.trim, stroke=shade(d.tier.trim, 0.35), stroke_width=2)
    s.path(
        f"M{MID - r * 0.75} {cy - r * 0.35} Q{MID} {cy - r * 1.05} {MID + r * 0.75} {cy - r * 0.35}",
        fill="none", stroke=pal.INK, stroke_width=r * 0.35, stroke_linecap="round",
    )


def delivery_moped(d: Draft):
    s = d.svg
    d.shadow(10, 120, 24, 16)
    bike_wheels(d, (20, 108), 14)
    d.hull(14, 116, 20, 18)
    handlebar(d, 28, 66, 30)
    s.circle(MID, 14, 6.5, fill=pal.LIGHT_FRONT)
    rider(d, 54, 16)
    d.cargo_box(74, 118, 26, ribs=1, colour=pal.TEAL)


def bubble_car(d: Draft):
    d.shadow(12, 116, 36, 30)
    d.wheels([36, 94], 35, 12, 20)
    d.hull(12, 116, 36, 30)
    d.windshield(32, 30, 16)
    d.panel(50, 92, 28, 12, tint(d.tier.body, 0.22))
    d.rear_window(92, 26, 8)
    d.headlights(21, 22, 8)
    d.taillights(111, 22)


def hatchback(d: Draft):
    d.shadow(6, 122, 38, 16)
    d.wheels([30, 98], 38, 13, 22)
    d.hull(6, 122, 38, 16)
    d.windshield(30, 33, 18)
    d.panel(48, 100, 31, 8, tint(d.tier.body, 0.22))
    d.stripes(48, 100, 10, 5)
    d.rear_window(100, 29, 10)
    d.headlights(13, 25)
    d.taillights(118, 27)
    for side in (-1, 1):
        d.svg.centred_rect(MID + side * 41, 42, 8, 6, 2, fill=shade(d.tier.body, 0.3))


def sports_car(d: Draft):
    d.shadow(4, 122, 44, 12)
    d.wheels([34, 100], 42, 15, 26)
    d.wedge_nose(4, 34, 122, 44, 26)
    d.windshield(40, 34, 16, narrow=0.7)
    d.panel(56, 90, 28, 8, tint(d.tier.body, 0.2))
    d.stripes(4, 40, 8, 7)
    d.stripes(56, 90, 8, 7)
    d.stripes(98, 122, 8, 7)
    d.rear_window(90, 28, 8)
    d.headlights(14, 21, 7)
    d.svg.centred_rect(MID, 117, 96, 9, 3, fill=pal.INK)
    d.taillights(112, 30)


# Levels 6-10: vans and pickups.


def cab(d: Draft, top, bottom, half_width, r=12):
    """A driver's cab: screen, roof, lights."""
    d.hull(top, bottom, half_width, r)
    d.windshield(top + 13, half_width - 6, 13)
    d.panel(top + 27, bottom - 4, half_width - 7, 5, tint(d.tier.body, 0.2))
    d.headlights(top + 6, half_width - 12)


def minivan(d: Draft):
    d.shadow(4, 124, 40, 14)
    d.wheels([28, 100], 40, 13, 22)
    cab(d, 4, 124, 40, 14)
    d.ribs(40, 110, 30, 2, shade(d.tier.body, 0.1))
    for side in (-1, 1):
        d.svg.rect(MID + side * 24 - 2, 38, 4, 70, 2, fill=pal.SNOW, opacity=0.8)
    d.taillights(121, 30)


def pickup(d: Draft):
    d.shadow(4, 124, 41, 12)
    d.wheels([28, 104], 41, 14, 24)
    d.bed(58, 124, 40)
    cab(d, 4, 62, 40)
    d.svg.centred_rect(MID, 70, 64, 8, 2, fill=d.tier.trim)
    d.taillights(121, 31)


def delivery_van(d: Draft):
    d.shadow(4, 124, 42, 10)
    d.wheels([26, 104], 42, 14, 24)
    d.hull(4, 124, 42, 10)
    d.windshield(12, 36, 12)
    d.headlights(8, 30)
    d.cargo_box(30, 120, 38, ribs=5)
    d.taillights(121, 32)


def ranch_pickup(d: Draft):
    d.shadow(4, 124, 45, 12)
    d.wheels([30, 104], 45, 16, 28)
    d.bed(58, 124, 44)
    cab(d, 4, 62, 44)
    for x in (MID - 18, MID, MID + 18):
        d.beacon(x, 36, pal.ORANGE, 3.5)
    d.crate(MID - 16, 84, 24)
    d.crate(MID + 16, 102, 24)
    d.taillights(121, 34)


def box_van(d: Draft):
    d.shadow(4, 124, 46, 8)
    d.wheels([24, 92, 108], 46, 14, 16)
    cab(d, 4, 42, 40, 10)
    d.cargo_box(44, 124, 46, ribs=3, colour=pal.SNOW)
    d.stripes(44, 124, 26, 8)
    d.taillights(121, 38)


# Levels 11-15: trucks.


def small_truck(d: Draft):
    d.shadow(4, 124, 44, 8)
    d.wheels([24, 96, 112], 44, 14, 16)
    cab(d, 4, 42, 40, 10)
    d.cargo_box(46, 124, 44, ribs=4, colour=pal.SNOW)
    d.taillights(121, 36)


def flatbed(d: Draft):
    d.shadow(4, 124, 46, 8)
    d.wheels([24, 92, 110], 46, 14, 18)
    cab(d, 4, 42, 42, 10)
    d.panel(44, 124, 46, 4, shade(pal.ROAD, 0.2))
    d.ribs(44, 124, 44, 6, pal.ROAD)
    for cx in (MID - 21, MID + 21):
        for cy in (66, 102):
            d.crate(cx, cy, 32)


def tanker(d: Draft):
    d.shadow(4, 124, 46, 10)
    d.wheels([24, 90, 110], 46, 14, 18)
    cab(d, 4, 42, 42, 10)
    d.panel(44, 124, 34, 4, pal.INK)
    d.tank(46, 124, 42, bands=3)
    d.hatch(MID, 64, 7, pal.SNOW)
    d.hatch(MID, 106, 7, pal.SNOW)


def box_truck(d: Draft):
    d.shadow(4, 124, 50, 8)
    d.wheels([24, 86, 100, 114], 49, 14, 13)
    cab(d, 4, 42, 44, 10)
    d.beacon(MID, 32, pal.ORANGE, 4)
    d.cargo_box(44, 124, 50, ribs=3, colour=pal.SNOW)
    d.panel(56, 112, 36, 6, d.tier.body)
    d.stripes(56, 112, 20, 6, pal.SNOW)
    d.taillights(121, 42)


def semi(d: Draft):
    d.shadow(2, 126, 52, 8)
    d.wheels([22, 92, 106, 120], 51, 14, 12)
    cab(d, 2, 38, 44, 10)
    for side in (-1, 1):
        d.svg.centred_rect(MID + side * 40, 34, 7, 12, 3, fill="#9aa5ae")
    d.cargo_box(40, 126, 52, ribs=7, colour=pal.SNOW)
    d.panel(40, 126, 8, 2, d.tier.body)
