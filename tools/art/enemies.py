"""What comes down the road: viruses, rocks, traps and the three bosses, seen from above, looking down the screen
at the convoy. Later kinds are bigger and spikier, so the threat reads before the health bar does."""

import math

import palette as pal
from svg import Svg, ring_points, shade, star_points, tint

ENEMY_SIZE = 96
BOSS_SIZE = 192

PURPLE_DARK = "#8e5bd6"
VIRUS_COLOURS = [pal.GREEN, "#9bc53d", pal.PINK, "#3fb8af", "#f29e4c", PURPLE_DARK, pal.RED, "#2f8f6a"]



def eyes(svg: Svg, cx, cy, r, count=2, angry=True):
    """Eyes that look down the screen, at the convoy."""
    spacing = r * 0.42
    for i in range(count):
        ex = cx + (i - (count - 1) / 2) * spacing
        svg.ellipse(ex, cy, r * 0.17, r * 0.21, fill=pal.WHITE, stroke=pal.INK, stroke_width=max(1.5, r * 0.04))
        svg.circle(ex, cy + r * 0.08, r * 0.09, fill=pal.INK)
        if angry:
            inward = 1 if ex < cx else -1
            svg.line(ex - r * 0.17, cy - r * (0.3 if inward > 0 else 0.22), ex + r * 0.17,
                     cy - r * (0.22 if inward > 0 else 0.3), stroke=pal.INK, stroke_width=max(2, r * 0.07),
                     stroke_linecap="round")


def virus(svg: Svg, cx, cy, r, colour, spikes, eye_count=2):
    svg.circle(cx + 3, cy + 5, r * 1.05, fill="#000000", opacity=pal.SHADOW_OPACITY)
    for x, y, angle in ring_points(cx, cy, r * 1.02, spikes, turn=-90 + 180 / spikes):
        inner_x, inner_y = cx + r * 0.6 * math.cos(angle), cy + r * 0.6 * math.sin(angle)
        svg.line(inner_x, inner_y, x, y, stroke=shade(colour, 0.3), stroke_width=r * 0.13, stroke_linecap="round")
        svg.circle(x, y, r * 0.14, fill=tint(colour, 0.25), stroke=shade(colour, 0.35), stroke_width=2)
    body = svg.lit([(0, tint(colour, 0.4)), (0.6, colour), (1, shade(colour, 0.25))], cx, cy, r * 0.8)
    svg.circle(cx, cy, r * 0.8, fill=body, stroke=shade(colour, 0.35), stroke_width=2.5)
    for x, y, _ in ring_points(cx, cy, r * 0.52, 5, turn=20):
        svg.circle(x, y, r * 0.08, fill=shade(colour, 0.15))
    eyes(svg, cx, cy + r * 0.05, r, eye_count)


def virus_picture(index):
    svg = Svg(ENEMY_SIZE, ENEMY_SIZE)
    r = 24 + index * 1.9
    virus(svg, 48, 47, r, VIRUS_COLOURS[index - 1], spikes=6 + index, eye_count=3 if index >= 7 else 2)
    return svg


ROCK_SHAPES = [
    [(18, 40), (30, 20), (56, 16), (76, 30), (80, 56), (64, 76), (34, 78), (16, 60)],
    [(12, 44), (22, 22), (44, 12), (70, 16), (86, 38), (84, 64), (66, 84), (36, 86), (14, 68)],
    [(8, 46), (16, 20), (40, 8), (66, 10), (88, 28), (90, 60), (76, 84), (46, 92), (18, 80)],
]


def rock_picture(index):
    svg = Svg(ENEMY_SIZE, ENEMY_SIZE)
    points = ROCK_SHAPES[index - 1]
    stone = ["#9aa0a6", "#8d8174", "#7a7f86"][index - 1]
    svg.polygon([(x + 3, y + 5) for x, y in points], fill="#000000", opacity=pal.SHADOW_OPACITY)
    fill = svg.lit([(0, tint(stone, 0.35)), (1, shade(stone, 0.25))], 48, 48, 40)
    svg.polygon(points, fill=fill, stroke=shade(stone, 0.45), stroke_width=3, stroke_linejoin="round")
    cx = sum(x for x, _ in points) / len(points)
    cy = sum(y for _, y in points) / len(points)
    top = [p for p in points if p[1] < cy]
    svg.polygon([(cx - 4, cy - 6), *top[:3]], fill=tint(stone, 0.3), opacity=0.7)
    for i in range(index + 1):
        x, y = points[i * 2 % len(points)]
        crack = f"M{(x + cx) / 2:.1f} {(y + cy) / 2:.1f} L{cx + (i - 1) * 6:.1f} {cy + 4:.1f}"
        svg.path(crack, stroke=shade(stone, 0.45),
                 stroke_width=2.5, stroke_linecap="round", fill="none")
    return svg


# Traps: seven kinds, each in a plain and a nastier second form.


def land_mine(svg: Svg, nasty):
    body = pal.RED if nasty else "#6b7a58"
    svg.circle(51, 53, 30, fill="#000000", opacity=pal.SHADOW_OPACITY)
    for x, y, _ in ring_points(48, 48, 33, 10 if nasty else 6):
        svg.line(48, 48, x, y, stroke=pal.INK, stroke_width=5, stroke_linecap="round")
    fill = svg.lit([(0, tint(body, 0.35)), (1, shade(body, 0.2))], 48, 48, 28)
    svg.circle(48, 48, 28, fill=fill, stroke=shade(body, 0.45), stroke_width=3)
    svg.circle(48, 48, 16, fill=shade(body, 0.2))
    warning_light(svg, 48, 48, 7)


def warning_light(svg: Svg, cx, cy, r):
    svg.circle(cx, cy, r * 1.8, fill=pal.LIGHT_REAR, opacity=0.3)
    svg.circle(cx, cy, r, fill=pal.LIGHT_REAR, stroke=shade(pal.RED, 0.4), stroke_width=1.5)
    svg.circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill="#ffffff", opacity=0.8)


def spike_strip(svg: Svg, nasty):
    width = 84 if nasty else 70
    left = 48 - width / 2
    svg.rect(left + 3, 44, width, 16, 5, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.rect(left, 40, width, 16, 5, fill=pal.SUN if nasty else "#9aa5ae", stroke=pal.INK, stroke_width=2.5)
    for x in range(int(left) + 5, int(left + width) - 4, 10):
        svg.polygon([(x, 40), (x + 5, 24), (x + 10, 40)], fill="#c7cfd6", stroke=pal.INK, stroke_width=1.5,
                    stroke_linejoin="round")
        svg.polygon([(x, 56), (x + 5, 72), (x + 10, 56)], fill="#c7cfd6", stroke=pal.INK, stroke_width=1.5,
                    stroke_linejoin="round")
    for x in range(int(left) + 6, int(left + width) - 6, 16):
        svg.polygon([(x, 42), (x + 8, 42), (x + 4, 54), (x - 4, 54)], fill=pal.INK, opacity=0.6)


def barrel(svg: Svg, nasty):
    body = pal.RED if not nasty else pal.GREEN
    svg.circle(51, 53, 32, fill="#000000", opacity=pal.SHADOW_OPACITY)
    fill = svg.lit([(0, tint(body, 0.3)), (1, shade(body, 0.25))], 48, 48, 32)
    svg.circle(48, 48, 32, fill=fill, stroke=shade(body, 0.45), stroke_width=3)
    svg.circle(48, 48, 24, fill="none", stroke=shade(body, 0.3), stroke_width=3)
    svg.polygon(star_points(48, 48, 14, 6, count=3), fill=pal.SUN, stroke=pal.INK, stroke_width=2,
                stroke_linejoin="round")
    svg.circle(66, 36, 5, fill=shade(body, 0.4))


def caltrops(svg: Svg, nasty):
    spots = [(30, 32), (64, 28), (46, 54), (24, 70), (70, 66)] + ([(48, 80), (80, 44)] if nasty else [])
    for i, (x, y) in enumerate(spots):
        svg.polygon(star_points(x + 2, y + 3, 13, 4, count=4, turn=i * 20), fill="#000000", opacity=pal.SHADOW_OPACITY)
        svg.polygon(star_points(x, y, 13, 4, count=4, turn=i * 20), fill="#b9c2ca" if not nasty else pal.SUN,
                    stroke=pal.INK, stroke_width=2, stroke_linejoin="round")
        svg.circle(x, y, 3, fill=pal.INK)


def saw_blade(svg: Svg, nasty):
    teeth = 16 if nasty else 12
    svg.circle(51, 53, 34, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.polygon(star_points(48, 48, 38, 30, count=teeth), fill="#c7cfd6", stroke=pal.INK, stroke_width=2.5,
                stroke_linejoin="round")
    svg.circle(48, 48, 26, fill=pal.RED if nasty else "#9aa5ae", stroke=shade(pal.SLATE, 0.2), stroke_width=2)
    for x, y, _ in ring_points(48, 48, 15, 4, 45):
        svg.circle(x, y, 4, fill=pal.INK, opacity=0.6)
    svg.circle(48, 48, 7, fill=pal.INK)


def sea_mine(svg: Svg, nasty):
    body = pal.INK if not nasty else "#5b2a86"
    svg.circle(51, 53, 28, fill="#000000", opacity=pal.SHADOW_OPACITY)
    for x, y, _ in ring_points(48, 48, 32, 8 if nasty else 6, -90):
        svg.circle(x, y, 6, fill="#9aa5ae", stroke=pal.INK, stroke_width=2)
    fill = svg.lit([(0, tint(body, 0.35)), (1, body)], 48, 48, 27)
    svg.circle(48, 48, 27, fill=fill, stroke="#111111", stroke_width=2.5)
    svg.ellipse(40, 38, 8, 5, fill="#ffffff", opacity=0.3)
    warning_light(svg, 48, 50, 6 if not nasty else 8)


def hazard_crate(svg: Svg, nasty):
    side = 70 if nasty else 60
    x0 = 48 - side / 2
    svg.rect(x0 + 3, x0 + 5, side, side, 6, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.rect(x0, x0, side, side, 6, fill=pal.SUN, stroke=pal.INK, stroke_width=3)
    for i in range(4):
        # Black hazard marks on the yellow rim, one per side.
        cx, cy = [(48, x0 + 4), (x0 + side - 4, 48), (48, x0 + side - 4), (x0 + 4, 48)][i]
        svg.centred_rect(cx, cy, 12 if i % 2 == 0 else 4, 4 if i % 2 == 0 else 12, 1, fill=pal.INK)
    inset = x0 + 8
    svg.rect(inset, inset, side - 16, side - 16, 4, fill=pal.INK)
    svg.polygon(star_points(48, 48, side * 0.26, side * 0.11, count=8), fill=pal.ORANGE if nasty else pal.RED)
    svg.circle(48, 48, side * 0.08, fill=pal.SUN)


TRAP_KINDS = [land_mine, spike_strip, barrel, caltrops, saw_blade, sea_mine, hazard_crate]


def trap_picture(index):
    svg = Svg(ENEMY_SIZE, ENEMY_SIZE)
    kind = TRAP_KINDS[(index - 1) % len(TRAP_KINDS)]
    kind(svg, nasty=index > len(TRAP_KINDS))
    return svg


def boss_picture(index):
    svg = Svg(BOSS_SIZE, BOSS_SIZE)
    colour = [pal.GREEN, PURPLE_DARK, pal.RED][index - 1]
    glow = svg.radial([(0, colour, 0.45), (1, colour, 0)], 96, 96, 96)
    svg.circle(96, 96, 96, fill=glow)
    if index >= 2:
        for x, y, angle in ring_points(96, 94, 70, 6, -90):
            svg.polygon(star_points(x, y, 16, 8, count=3, turn=math.degrees(angle)), fill=pal.INK)
    virus(svg, 96, 92, 58 + index * 4, colour, spikes=12 + index * 2, eye_count=1 + index)
    crown = [(64, 52), (72, 26), (84, 44), (96, 18), (108, 44), (120, 26), (128, 52)]
    svg.polygon(crown, fill=pal.GOLD, stroke=shade(pal.GOLD, 0.4), stroke_width=3, stroke_linejoin="round")
    for x in (72, 96, 120):
        svg.circle(x, 28 if x != 96 else 20, 4, fill=pal.RED)
    if index == 3:
        svg.circle(96, 128, 12, fill=pal.INK)
        svg.rect(84, 124, 24, 6, 2, fill=pal.WHITE)
    return svg


def value_tag():
    """The dark pill an enemy's hit points are written on, so the number reads over any road or spike."""
    svg = Svg(64, 24)
    svg.rect(1, 1, 62, 22, 11, fill=pal.INK, opacity=0.72)
    svg.rect(1, 1, 62, 22, 11, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.2)
    return svg


def pictures():
    result = {"enemy_value_tag": value_tag()}
    result.update({f"enemy_virus_{i}": virus_picture(i) for i in range(1, 9)})
    result.update({f"enemy_rock_{i}": rock_picture(i) for i in range(1, 4)})
    result.update({f"enemy_trap_{i}": trap_picture(i) for i in range(1, 15)})
    result.update({f"enemy_boss_{i}": boss_picture(i) for i in range(1, 4)})
    return result
