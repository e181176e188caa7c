"""Small drawings used in many pictures (a coin, a gem, a banknote, a crate...), each designed on a 64 by 64
square and put where it is needed with svg.place, so a coin in a reward looks like the coin on the board."""

import math

import palette as pal
from svg import Svg, place, shade, star_points, tint


def coin(svg: Svg, cx=32, cy=32, scale=1.0):
    with svg.group(transform=place(cx, cy, scale)):
        svg.circle(32, 35, 26, fill=shade(pal.GOLD, 0.35))
        face = svg.lit([(0, tint(pal.SUN, 0.45)), (0.6, pal.SUN), (1, pal.GOLD)], 32, 31, 26)
        svg.circle(32, 31, 26, fill=face, stroke=shade(pal.GOLD, 0.3), stroke_width=2.5)
        svg.circle(32, 31, 19, fill="none", stroke=shade(pal.GOLD, 0.15), stroke_width=2.5)
        svg.polygon(star_points(32, 31, 12, 5.2), fill=tint(pal.SUN, 0.55), stroke=shade(pal.GOLD, 0.15),
                    stroke_width=1.5, stroke_linejoin="round")


def diamond(svg: Svg, cx=32, cy=32, scale=1.0):
    with svg.group(transform=place(cx, cy, scale)):
        svg.polygon([(8, 24), (20, 10), (44, 10), (56, 24), (32, 56)], fill="#000000", opacity=pal.SHADOW_OPACITY,
                    transform="translate(2 3)")
        svg.polygon([(8, 24), (20, 10), (44, 10), (56, 24), (32, 56)], fill=pal.SKY, stroke="#2a86b5",
                    stroke_width=2.5, stroke_linejoin="round")
        svg.polygon([(20, 10), (44, 10), (38, 24), (26, 24)], fill=tint(pal.SKY, 0.55))
        svg.polygon([(8, 24), (26, 24), (32, 56)], fill=tint(pal.SKY, 0.25))
        svg.polygon([(38, 24), (56, 24), (32, 56)], fill=shade(pal.SKY, 0.18))
        svg.polygon([(26, 24), (38, 24), (32, 56)], fill=tint(pal.SKY, 0.1))
        svg.polygon([(20, 13), (24, 13), (17, 22), (13, 22)], fill="#ffffff", opacity=0.8)


def banknote(svg: Svg, cx=32, cy=32, scale=1.0, turn=0.0):
    with svg.group(transform=place(cx, cy, scale, turn)):
        svg.rect(4, 18, 56, 32, 5, fill=shade(pal.CASH, 0.35))
        svg.rect(4, 15, 56, 32, 5, fill=pal.CASH, stroke=shade(pal.CASH, 0.4), stroke_width=2)
        svg.rect(9, 20, 46, 22, 3, fill="none", stroke=tint(pal.CASH, 0.45), stroke_width=2)
        svg.circle(32, 31, 8, fill=tint(pal.CASH, 0.5))
        svg.circle(32, 31, 4, fill=pal.CASH)
        svg.circle(15, 31, 2.5, fill=tint(pal.CASH, 0.45))
        svg.circle(49, 31, 2.5, fill=tint(pal.CASH, 0.45))


def soda_bottle(svg: Svg, cx=32, cy=32, scale=1.0):
    """The fizzy-drink currency: a red bottle with a white wave on its label."""
    with svg.group(transform=place(cx, cy, scale)):
        outline = (
            "M27 4 H37 V14 C37 18 44 20 44 28 V54 C44 58 41 60 37 60 H27 C23 60 20 58 20 54 V28 "
            "C20 20 27 18 27 14 Z"
        )
        svg.path(outline, fill="#000000", opacity=pal.SHADOW_OPACITY, transform="translate(2 2)")
        glass = svg.linear([(0, "#f0645a"), (0.5, "#c8322a"), (1, "#8e1f1a")], x1=0, y1=0, x2=1, y2=0)
        svg.path(outline, fill=glass, stroke="#6e1713", stroke_width=2, stroke_linejoin="round")
        svg.rect(25.5, 2, 13, 6, 2, fill=pal.SNOW, stroke=pal.SLATE, stroke_width=1.5)
        svg.rect(20, 32, 24, 14, fill=pal.WHITE)
        svg.path("M20 41 C26 34 32 44 44 36 V40 C34 47 27 38 20 45 Z", fill=pal.RED)
        svg.rect(24, 22, 3, 8, 1.5, fill="#ffffff", opacity=0.55)


def play_screen(svg: Svg, cx=32, cy=32, scale=1.0):
    with svg.group(transform=place(cx, cy, scale)):
        svg.rect(6, 14, 52, 40, 9, fill=shade(pal.ORANGE, 0.4))
        screen = svg.linear([(0, tint(pal.ORANGE, 0.2)), (1, shade(pal.ORANGE, 0.1))])
        svg.rect(6, 10, 52, 40, 9, fill=screen, stroke=shade(pal.ORANGE, 0.4), stroke_width=2)
        svg.path("M26 20 L43 30 L26 40 Z", fill=pal.WHITE, stroke=pal.WHITE, stroke_width=4, stroke_linejoin="round")


def padlock(svg: Svg, cx=32, cy=32, scale=1.0):
    with svg.group(transform=place(cx, cy, scale)):
        svg.path("M19 30 V21 C19 13 25 8 32 8 C39 8 45 13 45 21 V30", fill="none", stroke="#9aa5ae",
                 stroke_width=7, stroke_linecap="round")
        svg.rect(12, 29, 40, 30, 7, fill=shade(pal.GOLD, 0.35))
        body = svg.linear([(0, tint(pal.SUN, 0.2)), (1, pal.GOLD)])
        svg.rect(12, 26, 40, 30, 7, fill=body, stroke=shade(pal.GOLD, 0.35), stroke_width=2)
        svg.circle(32, 38, 5, fill=pal.INK)
        svg.rect(30, 39, 4, 9, 2, fill=pal.INK)


def gem_star(svg: Svg, cx=32, cy=32, scale=1.0, colour=pal.SUN):
    """The rounded experience star."""
    with svg.group(transform=place(cx, cy, scale)):
        points = star_points(32, 34, 27, 12.5)
        svg.polygon(points, fill=shade(colour, 0.35), stroke=shade(colour, 0.35), stroke_width=6,
                    stroke_linejoin="round", transform="translate(1 3)")
        face = svg.lit([(0, tint(colour, 0.5)), (0.7, colour)], 32, 34, 27)
        svg.polygon(points, fill=face, stroke=colour, stroke_width=6, stroke_linejoin="round")
        svg.polygon(star_points(32, 34, 14, 6.5), fill=tint(colour, 0.55))


def crate(svg: Svg, cx=32, cy=32, scale=1.0, look="gift"):
    """A closed parcel seen a little from the front: 'gift' (ribbon), 'mystery' (question mark), 'wooden'."""
    looks = {
        "gift": (pal.TEAL, pal.SUN),
        "mystery": (pal.PURPLE, pal.SUN),
        "wooden": ("#c98b4a", "#8a5a2b"),
    }
    body, trim = looks[look]
    with svg.group(transform=place(cx, cy, scale)):
        svg.ellipse(32, 58, 26, 4, fill="#000000", opacity=pal.SHADOW_OPACITY)
        front = svg.linear([(0, tint(body, 0.15)), (1, shade(body, 0.15))])
        svg.rect(9, 24, 46, 33, 4, fill=front, stroke=shade(body, 0.4), stroke_width=2)
        svg.rect(6, 15, 52, 12, 4, fill=tint(body, 0.2), stroke=shade(body, 0.4), stroke_width=2)
        if look == "wooden":
            for y in (35, 46):
                svg.rect(9, y, 46, 2.5, fill=shade(body, 0.3))
            for x in (9, 48):
                svg.rect(x, 24, 7, 33, 2, fill=trim)
            svg.rect(6, 15, 52, 4, 2, fill=trim)
            for x, y in ((12.5, 28), (51.5, 28), (12.5, 53), (51.5, 53)):
                svg.circle(x, y, 1.6, fill=pal.SNOW)
            return
        svg.rect(28, 15, 8, 42, fill=trim, stroke=shade(trim, 0.3), stroke_width=1.5)
        if look == "gift":
            svg.rect(9, 36, 46, 6, fill=trim, stroke=shade(trim, 0.3), stroke_width=1.5)
            bow = shade(trim, 0.05)
            svg.path("M32 15 C24 2 14 6 18 12 C20 15 26 15 32 15 Z", fill=bow, stroke=shade(trim, 0.35),
                     stroke_width=1.5)
            svg.path("M32 15 C40 2 50 6 46 12 C44 15 38 15 32 15 Z", fill=bow, stroke=shade(trim, 0.35),
                     stroke_width=1.5)
        else:
            question_mark(svg, 18, 41, 8, pal.WHITE)
            question_mark(svg, 46, 41, 8, pal.WHITE)


def question_mark(svg: Svg, cx, cy, size, colour):
    s = size / 10
    svg.path(
        f"M{cx - 4 * s} {cy - 5 * s} C{cx - 4 * s} {cy - 10 * s} {cx + 4.5 * s} {cy - 10 * s} "
        f"{cx + 4.5 * s} {cy - 5 * s} "
        f"C{cx + 4.5 * s} {cy - 1.5 * s} {cx} {cy - 1.5 * s} {cx} {cy + 2.5 * s}",
        fill="none", stroke=colour, stroke_width=2.8 * s, stroke_linecap="round",
    )
    svg.circle(cx, cy + 7 * s, 1.8 * s, fill=colour)


def lightning(svg: Svg, cx=32, cy=32, scale=1.0, colour=pal.SUN):
    with svg.group(transform=place(cx, cy, scale)):
        bolt = [(36, 4), (14, 36), (29, 36), (24, 60), (50, 24), (34, 24), (40, 4)]
        svg.polygon(bolt, fill=shade(colour, 0.4), transform="translate(2 3)")
        svg.polygon(bolt, fill=colour, stroke=shade(colour, 0.35), stroke_width=2, stroke_linejoin="round")


def burst_rays(svg: Svg, cx, cy, inner, outer, count, colour, opacity=1.0, width_degrees=None, turn=0.0):
    """Wedges fanning out from a centre, like a sunburst."""
    half = math.radians(width_degrees if width_degrees else 180.0 / count / 2)
    for i in range(count):
        angle = math.radians(turn + i * 360.0 / count)
        tip_l = (cx + outer * math.cos(angle - half), cy + outer * math.sin(angle - half))
        tip_r = (cx + outer * math.cos(angle + half), cy + outer * math.sin(angle + half))
        base_l = (cx + inner * math.cos(angle - half / 3), cy + inner * math.sin(angle - half / 3))
        base_r = (cx + inner * math.cos(angle + half / 3), cy + inner * math.sin(angle + half / 3))
        svg.polygon([base_l, tip_l, tip_r, base_r], fill=colour, opacity=opacity)
