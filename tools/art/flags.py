"""The language picker's flags and the mark of the language in use. Flags are drawn flat, in their own
colours, on a card with a slim slate edge and the usual soft shadow."""

import palette as pal
from svg import Svg, shade

WIDTH, HEIGHT = 96, 64
# The flag itself sits inside the picture, leaving room for the shadow.
X0, Y0, W, H = 2, 2, 90, 58


def card():
    svg = Svg(WIDTH, HEIGHT)
    svg.rect(X0 + 3, Y0 + 4, W, H, fill="#000000", opacity=pal.SHADOW_OPACITY)
    return svg


def edge(svg: Svg):
    svg.rect(X0, Y0, W, H, fill="none", stroke=pal.SLATE, stroke_width=2)
    svg.rect(X0 + 2, Y0 + 2, W - 4, H / 2 - 2, fill="#ffffff", opacity=0.12)


def diagonal(svg: Svg, thickness, colour, falling):
    """A band from corner to corner that stays inside the flag."""
    a = thickness * W / H / 2
    b = thickness / 2
    if falling:
        points = [(X0, Y0), (X0 + a, Y0), (X0 + W, Y0 + H - b), (X0 + W, Y0 + H), (X0 + W - a, Y0 + H), (X0, Y0 + b)]
    else:
        points = [(X0, Y0 + H), (X0, Y0 + H - b), (X0 + W - a, Y0), (X0 + W, Y0), (X0 + W, Y0 + b), (X0 + a, Y0 + H)]
    svg.polygon(points, fill=colour)


def flag_en():
    """English, under the Union flag."""
    navy, red = "#1f3f8f", "#cf2e3a"
    svg = card()
    svg.rect(X0, Y0, W, H, fill=navy)
    for falling in (True, False):
        diagonal(svg, 13, "#ffffff", falling)
        diagonal(svg, 5, red, falling)
    cx, cy = X0 + W / 2, Y0 + H / 2
    svg.centred_rect(cx, cy, W, 18, fill="#ffffff")
    svg.centred_rect(cx, cy, 18, H, fill="#ffffff")
    svg.centred_rect(cx, cy, W, 10, fill=red)
    svg.centred_rect(cx, cy, 10, H, fill=red)
    edge(svg)
    return svg


def flag_de():
    """German: black, red and gold bands."""
    svg = card()
    for i, colour in enumerate(("#1b1b1b", "#d8262e", "#f7c600")):
        svg.rect(X0, Y0 + i * H / 3, W, H / 3 + (0.5 if i < 2 else 0), fill=colour)
    edge(svg)
    return svg


def icon_check():
    svg = Svg(64, 64)
    svg.circle(32, 35, 27, fill=shade(pal.GREEN, 0.4))
    svg.circle(32, 31, 27, fill=pal.GREEN, stroke=pal.WHITE, stroke_width=3)
    svg.path("M19 32 L28 41 L45 22", fill="none", stroke=pal.WHITE, stroke_width=7, stroke_linecap="round",
             stroke_linejoin="round")
    return svg


def pictures():
    return {"flag_en": flag_en(), "flag_de": flag_de(), "icon_check": icon_check()}
