"""Level badges, currency and reward icons, the boxes on the board and the board's own markers."""

import math

import glyphs
import motifs
import palette as pal
from svg import Svg, shade, tint


def badge(level):
    svg = Svg(48, 48)
    colour = pal.tier_of(level).badge
    svg.rect(3, 5, 42, 42, 12, fill=shade(colour, 0.4))
    face = svg.linear([(0, tint(colour, 0.3)), (1, colour)])
    svg.rect(3, 2, 42, 42, 12, fill=face, stroke=pal.WHITE, stroke_width=2.5)
    glyphs.draw(svg, str(level), 24, 23, 22 if level < 10 else 20, pal.WHITE, outline=shade(colour, 0.5))
    return svg


def icon(draw, size=64, **kwargs):
    svg = Svg(size, size)
    draw(svg, size / 2, size / 2, size / 64, **kwargs)
    return svg


def rewards():
    x5 = Svg(96, 96)
    motifs.coin(x5, 34, 52, 0.85)
    motifs.coin(x5, 50, 40, 0.85)
    motifs.coin(x5, 40, 30, 0.7)
    glyphs.draw(x5, "x5", 66, 76, 24, pal.WHITE, outline=pal.INK, weight=2.8)

    gems = Svg(96, 96)
    motifs.diamond(gems, 30, 56, 0.8)
    motifs.diamond(gems, 66, 56, 0.8)
    motifs.diamond(gems, 48, 36, 0.95)

    speed = Svg(96, 96)
    speed.circle(48, 50, 42, fill=shade(pal.BLUE, 0.35))
    speed.circle(48, 47, 42, fill=pal.BLUE, stroke=shade(pal.BLUE, 0.35), stroke_width=2.5)
    speed.circle(48, 47, 34, fill="none", stroke=tint(pal.BLUE, 0.35), stroke_width=3, stroke_dasharray="6 5")
    motifs.lightning(speed, 48, 47, 1.05)

    box = Svg(96, 96)
    motifs.crate(box, 48, 48, 1.4, "gift")

    cash = Svg(96, 96)
    motifs.banknote(cash, 44, 58, 1.15, -8)
    motifs.banknote(cash, 50, 46, 1.15, 6)
    motifs.banknote(cash, 48, 36, 1.15, -3)
    return {
        "reward_x5_coins": x5, "reward_diamonds": gems, "reward_speed_up": speed, "reward_box": box,
        "reward_cash": cash,
    }


def cell_outline():
    """Lights a cell that takes the vehicle in hand: same corners as the cell, a warm glow around them."""
    svg = Svg(256, 256)
    for width, opacity in ((16, 0.18), (10, 0.35)):
        svg.rect(8, 8, 240, 240, 28, fill="none", stroke=pal.SUN, stroke_width=width, opacity=opacity)
    svg.rect(8, 8, 240, 240, 28, fill="none", stroke=pal.SUN, stroke_width=6)
    svg.rect(8, 8, 240, 240, 28, fill="none", stroke=tint(pal.SUN, 0.7), stroke_width=2)
    svg.rect(16, 16, 224, 224, 22, fill=pal.SUN, opacity=0.12)
    return svg


def delete_house():
    """The scrap depot a vehicle is dragged onto to recycle it."""
    svg = Svg(128, 128)
    svg.rect(14, 40, 104, 82, 8, fill="#000000", opacity=pal.SHADOW_OPACITY, transform="translate(3 4)")
    wall = svg.linear([(0, tint(pal.SLATE_LIGHT, 0.25)), (1, pal.SLATE_LIGHT)])
    svg.rect(14, 44, 100, 78, 8, fill=wall, stroke=pal.SLATE, stroke_width=2.5)
    svg.polygon([(6, 50), (64, 12), (122, 50)], fill=pal.RED, stroke=shade(pal.RED, 0.35), stroke_width=3,
                stroke_linejoin="round")
    svg.rect(30, 70, 68, 52, 4, fill=pal.INK)
    for y in range(76, 120, 9):
        svg.rect(33, y, 62, 5, 2, fill="#59656e")
    svg.circle(64, 66, 24, fill=pal.GREEN, stroke=pal.WHITE, stroke_width=3)
    recycle_arrows(svg, 64, 66, 15, pal.WHITE)
    return svg


def recycle_arrows(svg: Svg, cx, cy, r, colour):
    """Three arrows chasing each other round a circle."""
    for i in range(3):
        start = math.radians(-90 + i * 120 + 14)
        end = math.radians(-90 + i * 120 + 96)
        x1, y1 = cx + r * math.cos(start), cy + r * math.sin(start)
        x2, y2 = cx + r * math.cos(end), cy + r * math.sin(end)
        svg.path(f"M{x1:.2f} {y1:.2f} A{r} {r} 0 0 1 {x2:.2f} {y2:.2f}", fill="none", stroke=colour,
                 stroke_width=4.5, stroke_linecap="round")
        ahead = end + math.radians(16)
        tip = (cx + r * math.cos(ahead), cy + r * math.sin(ahead))
        outer = (cx + (r + 6) * math.cos(end), cy + (r + 6) * math.sin(end))
        inner = (cx + (r - 6) * math.cos(end), cy + (r - 6) * math.sin(end))
        svg.polygon([tip, outer, inner], fill=colour)


def pictures():
    result = {f"number_{level:02d}": badge(level) for level in range(1, 31)}
    result.update({
        "currency_diamonds": icon(motifs.diamond),
        "currency_coca": icon(motifs.soda_bottle),
        "currency_cash": icon(motifs.banknote),
        "currency_ads": icon(motifs.play_screen),
        "currency_lock": icon(motifs.padlock),
        "star": icon(motifs.gem_star),
        "coin": icon(motifs.coin),
        "diamond": icon(motifs.diamond),
        "box_reward": icon(motifs.crate, 128, look="gift"),
        "box_random": icon(motifs.crate, 128, look="mystery"),
        "box_shop": icon(motifs.crate, 128, look="wooden"),
        "cell_outline": cell_outline(),
        "delete_house": delete_house(),
    })
    result.update(rewards())
    return result
