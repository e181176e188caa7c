"""Flashes, bursts and glows. The game scales and fades them over their short lives, so each is drawn at its
brightest moment."""


import motifs
import palette as pal
from svg import Svg, ring_points, shade, star_points, tint



def glow(svg: Svg, cx, cy, r, colour, strength=0.7):
    svg.circle(cx, cy, r, fill=svg.radial([(0, colour, strength), (1, colour, 0)], cx, cy, r))


def muzzle_flash():
    """Fire from a barrel pointing up the screen."""
    svg = Svg(64, 64)
    glow(svg, 32, 40, 28, pal.SUN, 0.6)
    svg.polygon([(32, 2), (42, 30), (56, 26), (44, 42), (32, 60), (20, 42), (8, 26), (22, 30)], fill=pal.ORANGE,
                stroke_linejoin="round")
    svg.polygon([(32, 12), (38, 32), (48, 31), (40, 42), (32, 54), (24, 42), (16, 31), (26, 32)], fill=pal.SUN)
    svg.ellipse(32, 40, 6, 10, fill="#ffffff")
    return svg


def hit():
    svg = Svg(64, 64)
    glow(svg, 32, 32, 30, pal.SUN, 0.55)
    svg.polygon(star_points(32, 32, 26, 9, count=8, turn=-90), fill=pal.ORANGE)
    svg.polygon(star_points(32, 32, 18, 7, count=8, turn=-67.5), fill=pal.SUN)
    svg.circle(32, 32, 7, fill="#ffffff")
    return svg


def fireball(svg: Svg, cx, cy, r, outer, middle, core, puffs=9):
    """A lumpy ball of fire: rings of overlapping circles from the outer colour to a white-hot core."""
    for colour, radius, lump in ((outer, r, 0.34), (middle, r * 0.72, 0.3), (core, r * 0.42, 0.28)):
        svg.circle(cx, cy, radius * 0.82, fill=colour)
        for x, y, _ in ring_points(cx, cy, radius * 0.7, puffs, turn=radius):
            svg.circle(x, y, radius * lump, fill=colour)
    svg.circle(cx, cy, r * 0.2, fill="#ffffff")


def smoke(svg: Svg, cx, cy, r, count, colour="#8a949c"):
    for i, (x, y, _) in enumerate(ring_points(cx, cy, r, count, turn=15)):
        svg.circle(x, y, r * (0.2 + 0.06 * (i % 3)), fill=colour, opacity=0.75)


def shards(svg: Svg, cx, cy, r, count, colour):
    for i, (x, y, _) in enumerate(ring_points(cx, cy, r, count, turn=8)):
        size = 5 + (i % 3) * 2
        svg.polygon([(x, y - size), (x + size * 0.7, y + size * 0.4), (x - size * 0.6, y + size * 0.6)], fill=colour)


def explosion():
    svg = Svg(128, 128)
    glow(svg, 64, 64, 64, pal.ORANGE, 0.55)
    smoke(svg, 64, 66, 44, 8)
    fireball(svg, 64, 64, 40, pal.ORANGE, pal.SUN, tint(pal.SUN, 0.6))
    return svg


def rocket_explosion():
    svg = Svg(128, 128)
    svg.circle(64, 64, 58, fill="none", stroke=tint(pal.SUN, 0.4), stroke_width=5, opacity=0.7)
    glow(svg, 64, 64, 56, pal.RED, 0.6)
    smoke(svg, 64, 66, 40, 10, "#6f7980")
    fireball(svg, 64, 64, 42, pal.RED, pal.ORANGE, pal.SUN, puffs=11)
    shards(svg, 64, 64, 54, 8, pal.SUN)
    return svg


def trap_explosion():
    svg = Svg(128, 128)
    glow(svg, 64, 64, 62, pal.RED, 0.5)
    svg.polygon(star_points(64, 64, 60, 26, count=10), fill=shade(pal.RED, 0.25))
    smoke(svg, 64, 64, 38, 9, pal.SLATE_LIGHT)
    fireball(svg, 64, 64, 34, pal.RED, pal.ORANGE, pal.SUN, puffs=8)
    shards(svg, 64, 64, 52, 10, pal.INK)
    return svg


def virus_explode():
    svg = Svg(128, 128)
    goo = pal.GREEN
    for i, (x, y, _) in enumerate(ring_points(64, 64, 40, 9, turn=10)):
        r = 6 + (i % 3) * 3
        svg.line(64, 64, x, y, stroke=goo, stroke_width=r, stroke_linecap="round")
        svg.circle(x, y, r * 0.9, fill=tint(goo, 0.15))
    for x, y, _ in ring_points(64, 64, 56, 7, turn=35):
        svg.circle(x, y, 4, fill=tint(goo, 0.3))
    svg.circle(64, 64, 24, fill=goo)
    svg.circle(64, 64, 16, fill=tint(goo, 0.35))
    svg.circle(58, 58, 5, fill="#ffffff", opacity=0.7)
    return svg


def level_up():
    svg = Svg(128, 128)
    glow(svg, 64, 64, 64, pal.SUN, 0.6)
    motifs.burst_rays(svg, 64, 64, 30, 62, 12, pal.SUN, opacity=0.55, turn=-90)
    arrow = [(64, 14), (102, 56), (78, 56), (78, 106), (50, 106), (50, 56), (26, 56)]
    svg.polygon([(x + 3, y + 4) for x, y in arrow], fill=shade(pal.GOLD, 0.4), stroke_linejoin="round")
    fill = svg.linear([(0, tint(pal.SUN, 0.5)), (1, pal.GOLD)])
    svg.polygon(arrow, fill=fill, stroke=shade(pal.GOLD, 0.35), stroke_width=4, stroke_linejoin="round")
    for x, y, r in ((22, 26, 8), (106, 30, 6), (100, 96, 7), (24, 92, 5)):
        svg.polygon(star_points(x, y, r, r * 0.35, count=4), fill="#ffffff")
    return svg


def sunshine():
    svg = Svg(128, 128)
    glow(svg, 64, 64, 64, pal.SUN, 0.75)
    motifs.burst_rays(svg, 64, 64, 14, 64, 16, "#ffffff", opacity=0.35)
    svg.circle(64, 64, 20, fill=svg.radial([(0, "#ffffff"), (1, tint(pal.SUN, 0.4), 0)], 64, 64, 20))
    return svg


def coins():
    svg = Svg(128, 128)
    for cx, cy, scale in ((38, 82, 0.8), (86, 86, 0.75), (62, 58, 0.9), (30, 40, 0.55), (96, 44, 0.6)):
        motifs.coin(svg, cx, cy, scale)
    return svg


def tap(spread=0.0):
    """Rings round a touch; `spread` from 0 to 1 is how far the ripple has run (the frames of a tap)."""
    svg = Svg(64, 64)
    svg.circle(32, 32, 27, fill="none", stroke=pal.WHITE, stroke_width=5, opacity=round(0.9 - 0.45 * spread, 2))
    svg.circle(32, 32, 19 + 6 * spread, fill="none", stroke=pal.WHITE, stroke_width=3, opacity=0.5)
    svg.circle(32, 32, 10 - 4 * spread, fill=pal.WHITE, opacity=round(0.35 - 0.25 * spread, 2))
    return svg


def pictures():
    return {
        "muzzle_flash": muzzle_flash(), "fx_hit": hit(), "fx_explosion": explosion(),
        "fx_rocket_explosion": rocket_explosion(), "fx_trap_explosion": trap_explosion(),
        "fx_virus_explode": virus_explode(), "fx_level_up": level_up(), "fx_sunshine": sunshine(),
        "fx_coins": coins(), "fx_tap": tap(),
        **{f"fx_tap_{frame}": tap(frame / 3) for frame in (1, 2, 3)},
    }
