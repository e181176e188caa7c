"""Panels, buttons, HUD icons and the other screen furniture."""

import math

import motifs
import palette as pal
from svg import Svg, ring_points, shade, star_points, tint


def panel():
    svg = Svg(400, 500)
    svg.rect(6, 12, 388, 484, 30, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.rect(4, 4, 392, 484, 30, fill=pal.SLATE_LIGHT)
    face = svg.linear([(0, "#f9fbfc"), (1, "#e1e8ee")])
    svg.rect(12, 12, 376, 468, 24, fill=face)
    svg.rect(12, 12, 376, 468, 24, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.8)
    return svg


BUTTON_COLOURS = {"green": pal.GREEN, "blue": pal.BLUE, "orange": pal.ORANGE, "grey": "#8d98a3"}


def button(colour):
    svg = Svg(200, 72)
    svg.rect(2, 8, 196, 62, 22, fill=shade(colour, 0.35))
    face = svg.linear([(0, tint(colour, 0.25)), (1, colour)])
    svg.rect(2, 2, 196, 60, 22, fill=face, stroke=shade(colour, 0.35), stroke_width=2)
    svg.rect(16, 8, 168, 14, 7, fill="#ffffff", opacity=0.28)
    return svg


def button_close():
    svg = Svg(64, 64)
    svg.circle(32, 35, 28, fill=shade(pal.RED, 0.4))
    svg.circle(32, 31, 28, fill=svg.linear([(0, tint(pal.RED, 0.2)), (1, pal.RED)]), stroke=pal.WHITE,
               stroke_width=3)
    svg.path("M22 21 L42 41 M42 21 L22 41", stroke=pal.WHITE, stroke_width=7, stroke_linecap="round")
    return svg


def round_icon(colour):
    """The disc every HUD icon sits on."""
    svg = Svg(64, 64)
    svg.circle(32, 35, 29, fill=shade(colour, 0.4))
    svg.circle(32, 31, 29, fill=svg.linear([(0, tint(colour, 0.25)), (1, colour)]), stroke=pal.WHITE,
               stroke_width=2.5)
    return svg


def icon_shop():
    svg = round_icon(pal.ORANGE)
    svg.rect(16, 30, 32, 20, 2, fill=pal.WHITE)
    svg.rect(27, 36, 10, 14, 1, fill=pal.ORANGE)
    for i in range(4):
        colour = pal.RED if i % 2 == 0 else pal.WHITE
        svg.path(f"M{14 + i * 9} 18 H{23 + i * 9} V28 A4.5 4.5 0 0 1 {14 + i * 9} 28 Z", fill=colour)
    return svg


def wheel_slices(svg: Svg, cx, cy, r, colours):
    """Equal slices, the first centred at the top, going clockwise."""
    count = len(colours)
    for i, colour in enumerate(colours):
        a0 = math.radians(-90 + (i - 0.5) * 360 / count)
        a1 = math.radians(-90 + (i + 0.5) * 360 / count)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        svg.path(f"M{cx} {cy} L{x0:.2f} {y0:.2f} A{r} {r} 0 0 1 {x1:.2f} {y1:.2f} Z", fill=colour)


WHEEL_COLOURS = [pal.SUN, pal.TEAL, pal.ORANGE, pal.BLUE, pal.RED, pal.PURPLE]


def icon_wheel():
    svg = round_icon(pal.PURPLE)
    wheel_slices(svg, 32, 31, 20, WHEEL_COLOURS)
    svg.circle(32, 31, 20, fill="none", stroke=pal.WHITE, stroke_width=3)
    svg.circle(32, 31, 5, fill=pal.WHITE)
    svg.polygon([(27, 6), (37, 6), (32, 15)], fill=pal.WHITE, stroke=pal.INK, stroke_width=1.5)
    return svg


def icon_missions():
    svg = round_icon(pal.TEAL)
    svg.rect(18, 14, 28, 36, 4, fill=pal.WHITE)
    svg.rect(25, 10, 14, 8, 3, fill=pal.SUN, stroke=shade(pal.SUN, 0.35), stroke_width=1.5)
    for y in (25, 35, 45):
        svg.path(f"M21 {y - 1} l2.5 3 l4.5 -5", fill="none", stroke=pal.GREEN, stroke_width=2.5, stroke_linecap="round",
                 stroke_linejoin="round")
        svg.rect(31, y - 2, 11, 3, 1.5, fill="#9aa5ae")
    return svg


def mission_merge():
    """The merge quest: two chevrons meeting on a star, as two vehicles become one."""
    svg = round_icon(pal.ORANGE)
    for x, turn in ((14, 1), (50, -1)):
        svg.path(f"M{x} 20 L{x + 10 * turn} 31 L{x} 42", fill="none", stroke=pal.WHITE, stroke_width=5,
                 stroke_linecap="round", stroke_linejoin="round")
    svg.polygon(star_points(32, 31, 11, 5), fill=pal.SUN, stroke=shade(pal.SUN, 0.35), stroke_width=1.5)
    return svg


def mission_tap():
    """The tap quest: a fingertip's ring spreading on the spot it touched."""
    svg = round_icon(pal.GREEN)
    svg.circle(32, 31, 18, fill="none", stroke=pal.WHITE, stroke_width=3, opacity=0.6)
    svg.circle(32, 31, 11, fill="none", stroke=pal.WHITE, stroke_width=3.5)
    svg.circle(32, 31, 5, fill=pal.SUN)
    return svg


def icon_settings():
    svg = round_icon("#8d98a3")
    svg.polygon(star_points(32, 31, 21, 15, count=8), fill=pal.WHITE, stroke=pal.WHITE, stroke_width=4,
                stroke_linejoin="round")
    svg.circle(32, 31, 14, fill=pal.WHITE)
    svg.circle(32, 31, 7, fill="#8d98a3")
    return svg


def icon_speed_up():
    svg = round_icon(pal.BLUE)
    for x in (17, 31):
        svg.path(f"M{x} 19 L{x + 15} 31 L{x} 43 Z", fill=pal.WHITE, stroke=pal.WHITE, stroke_width=3,
                 stroke_linejoin="round")
    return svg


def plus_badge(svg: Svg, cx, cy, r, colour=pal.GREEN):
    svg.circle(cx, cy, r, fill=colour, stroke=pal.WHITE, stroke_width=2.5)
    svg.path(f"M{cx - r * 0.5} {cy} H{cx + r * 0.5} M{cx} {cy - r * 0.5} V{cy + r * 0.5}", stroke=pal.WHITE,
             stroke_width=r * 0.32, stroke_linecap="round")


def icon_more_cash():
    svg = round_icon(pal.CASH)
    motifs.banknote(svg, 30, 32, 0.72, -10)
    plus_badge(svg, 47, 46, 10, pal.ORANGE)
    return svg


def icon_buy():
    svg = round_icon(pal.GREEN)
    # A little car, side on, with the plus that buys another one.
    svg.rect(12, 28, 34, 13, 4, fill=pal.SUN)
    svg.path("M18 28 L23 20 H36 L41 28 Z", fill=pal.SUN)
    svg.path("M24 27 L26 22.5 H35 L37.5 27 Z", fill=pal.GLASS)
    svg.circle(20, 42, 5, fill=pal.INK)
    svg.circle(38, 42, 5, fill=pal.INK)
    plus_badge(svg, 46, 44, 11, pal.ORANGE)
    return svg


def bar_back():
    svg = Svg(360, 28)
    svg.rect(0, 0, 360, 28, 14, fill=pal.SLATE)
    svg.rect(3, 3, 354, 22, 11, fill=shade(pal.SLATE, 0.3))
    return svg


def bar_fill():
    svg = Svg(360, 28)
    fill = svg.linear([(0, tint(pal.GREEN, 0.35)), (0.6, pal.GREEN), (1, shade(pal.GREEN, 0.2))])
    svg.rect(3, 3, 354, 22, 11, fill=fill)
    svg.rect(12, 6, 336, 6, 3, fill="#ffffff", opacity=0.35)
    return svg


def toast():
    svg = Svg(480, 72)
    svg.rect(2, 2, 476, 68, 34, fill=pal.INK, opacity=0.82)
    svg.rect(2, 2, 476, 68, 34, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.18)
    return svg


def wheel_rim(svg):
    """A 360x360 wheel's shadow, dark edge and gold rim, to be filled inside radius 152."""
    svg.circle(184, 186, 172, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.circle(180, 180, 174, fill=pal.SLATE)
    svg.circle(180, 180, 164, fill=pal.GOLD)


def wheel_studs_and_hub(svg):
    """The lights round the rim and the starred hub, over the wheel's face."""
    for x, y, _ in ring_points(180, 180, 164, 18):
        svg.circle(x, y, 5.5, fill="#fff6c8", stroke=shade(pal.GOLD, 0.35), stroke_width=1.5)
    svg.circle(180, 180, 30, fill=pal.SLATE_LIGHT, stroke=pal.GOLD, stroke_width=6)
    svg.polygon(star_points(180, 180, 18, 8), fill=pal.GOLD)


def lucky_wheel():
    """Six slices, the first centred at the top and the rest clockwise; the pointer is the game's."""
    svg = Svg(360, 360)
    wheel_rim(svg)
    wheel_slices(svg, 180, 180, 152, WHEEL_COLOURS)
    for i in range(6):
        angle = math.radians(-90 + (i + 0.5) * 60)
        svg.line(180, 180, 180 + 152 * math.cos(angle), 180 + 152 * math.sin(angle), stroke=pal.WHITE,
                 stroke_width=4)
    svg.circle(180, 180, 152, fill=svg.radial([(0.6, "#ffffff", 0), (1, "#000000", 0.18)], 180, 180, 152))
    wheel_studs_and_hub(svg)
    return svg


def hand(mirrored=False):
    """The tutorial's hand: the index finger points up and to the left, at what to tap (up and to the right
    when mirrored, for targets near the right edge)."""
    svg = Svg(96, 96)
    skin, line = "#ffd7b0", "#8a5a3c"
    turn = "translate(96 0) scale(-1 1) " if mirrored else ""
    with svg.group(transform=turn + "rotate(-20 48 48)"):
        svg.rect(36, 72, 34, 18, 4, fill=pal.BLUE, stroke=shade(pal.BLUE, 0.35), stroke_width=2.5)
        svg.path(
            "M38 74 V52 C38 48 44 48 44 52 V20 C44 13 54 13 54 20 V46 C54 42 62 42 62 47 V50 C62 46 70 46 70 51 "
            "V56 C70 52 77 52 77 57 V66 C77 70 74 74 70 74 Z",
            fill=skin, stroke=line, stroke_width=2.5, stroke_linejoin="round",
        )
        svg.path("M48 17 C50 16 52 17 52 19", fill="none", stroke="#ffffff", stroke_width=2, stroke_linecap="round",
                 opacity=0.8)
    return svg


def balloon():
    svg = Svg(96, 128)
    svg.path("M48 80 C42 92 56 100 48 110", fill="none", stroke=pal.SLATE, stroke_width=2, stroke_linecap="round")
    body = svg.lit([(0, tint(pal.RED, 0.45)), (0.6, pal.RED), (1, shade(pal.RED, 0.25))], 48, 42, 36)
    svg.ellipse(48, 42, 32, 38, fill=body, stroke=shade(pal.RED, 0.35), stroke_width=2.5)
    svg.polygon([(43, 84), (53, 84), (48, 78)], fill=shade(pal.RED, 0.2))
    svg.ellipse(36, 26, 7, 11, fill="#ffffff", opacity=0.55, transform="rotate(-25 36 26)")
    motifs.crate(svg, 48, 114, 0.36, "gift")
    return svg


def switch(colour):
    """A settings switch's track; the knob slides over it."""
    svg = Svg(96, 44)
    svg.rect(2, 5, 92, 38, 19, fill=shade(colour, 0.35))
    svg.rect(2, 2, 92, 38, 19, fill=svg.linear([(0, tint(colour, 0.2)), (1, colour)]), stroke=shade(colour, 0.35),
             stroke_width=2)
    return svg


def switch_knob():
    svg = Svg(40, 40)
    svg.circle(21, 22, 17, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.circle(20, 20, 17, fill=svg.linear([(0, "#ffffff"), (1, pal.SNOW)]), stroke=pal.SLATE_LIGHT, stroke_width=2)
    return svg


def wheel_disc():
    """The lucky wheel's face without slices: the prizes ride round on it, as many as the wheel table has."""
    svg = Svg(360, 360)
    wheel_rim(svg)
    svg.circle(180, 180, 152, fill=svg.linear([(0, "#fff6c8"), (1, pal.SUN)]))
    svg.circle(180, 180, 96, fill="none", stroke=shade(pal.GOLD, 0.2), stroke_width=3, opacity=0.6)
    wheel_studs_and_hub(svg)
    return svg


def wheel_pointer():
    """Points down at the prize under it."""
    svg = Svg(48, 56)
    svg.polygon([(6, 6), (42, 6), (24, 52)], fill=shade(pal.RED, 0.35))
    svg.polygon([(6, 2), (42, 2), (24, 48)], fill=svg.linear([(0, tint(pal.RED, 0.2)), (1, pal.RED)]),
                stroke=pal.WHITE, stroke_width=3, stroke_linejoin="round")
    return svg


def wheel_badge(colour):
    """The round seat of one prize on the wheel."""
    svg = Svg(96, 96)
    svg.circle(49, 50, 44, fill="#000000", opacity=pal.SHADOW_OPACITY)
    svg.circle(48, 48, 44, fill=svg.linear([(0, tint(colour, 0.3)), (1, colour)]), stroke=pal.WHITE,
               stroke_width=4)
    return svg


WHEEL_BADGE_COLOURS = {"teal": pal.TEAL, "orange": pal.ORANGE, "blue": pal.BLUE, "purple": pal.PURPLE,
                       "red": pal.RED, "green": pal.GREEN}


def pictures():
    result = {f"button_{name}": button(colour) for name, colour in BUTTON_COLOURS.items()}
    result.update({
        "panel": panel(), "button_close": button_close(), "icon_shop": icon_shop(), "icon_wheel": icon_wheel(),
        "icon_missions": icon_missions(), "mission_merge": mission_merge(), "mission_tap": mission_tap(),
        "icon_settings": icon_settings(), "icon_speed_up": icon_speed_up(),
        "icon_more_cash": icon_more_cash(), "icon_buy": icon_buy(), "bar_back": bar_back(), "bar_fill": bar_fill(),
        "toast": toast(), "lucky_wheel": lucky_wheel(), "hand": hand(), "hand_mirrored": hand(mirrored=True),
        "balloon": balloon(),
        "switch_on": switch(pal.GREEN), "switch_off": switch("#9aa4ad"), "switch_knob": switch_knob(),
        "wheel_disc": wheel_disc(), "wheel_pointer": wheel_pointer(),
    })
    result.update({f"wheel_badge_{name}": wheel_badge(colour) for name, colour in WHEEL_BADGE_COLOURS.items()})
    return result
