"""Bullets for the thirty vehicle levels and the rocket. A bullet takes its vehicle's tier colour and grows
longer and brighter with the level, so a strong front row looks strong."""

import palette as pal
from svg import Svg, shade, tint

WIDTH = 32
HEIGHT = 48


def bullet(level):
    svg = Svg(WIDTH, HEIGHT)
    colour = tint(pal.tier_of(level).body, 0.3)
    growth = (level - 1) / 29
    length = 16 + 26 * growth
    width = 7 + 8 * growth
    cx, cy = WIDTH / 2, HEIGHT / 2
    reach = min(cx, width + 6)
    glow = svg.radial([(0, colour, 0.6 + 0.35 * growth), (0.55, colour, 0.25 + 0.3 * growth), (1, colour, 0)],
                      cx, cy - length * 0.2, reach)
    svg.circle(cx, cy - length * 0.2, reach, fill=glow)
    # A tail that fades out behind the slug, longer for the stronger shots.
    tail = svg.linear([(0, colour, 0.9), (1, colour, 0)])
    svg.rect(cx - width * 0.35, cy, width * 0.7, min(cy, length * 0.75), width * 0.3, fill=tail)
    top = cy - length / 2
    half, base = width / 2, cy + length * 0.15
    slug = f"M{cx - half} {base} V{top + half} A{half} {half} 0 0 1 {cx + half} {top + half} V{base} Z"
    svg.path(slug, fill=colour, stroke=shade(colour, 0.35), stroke_width=1.2)
    svg.rect(cx - width * 0.2, top + width * 0.3, width * 0.4, length * 0.45, width * 0.2, fill="#ffffff", opacity=0.85)
    if level > 20:
        svg.polygon([(cx, top - 3), (cx + 2, top + 1), (cx, top + 5), (cx - 2, top + 1)], fill="#ffffff")
    return svg


def rocket():
    svg = Svg(32, 64)
    flame = svg.linear([(0, pal.SUN), (1, pal.ORANGE, 0)])
    svg.path("M10 46 Q16 66 22 46 Z", fill=flame)
    svg.path("M13 46 Q16 58 19 46 Z", fill="#ffffff", opacity=0.8)
    for side in (-1, 1):
        svg.polygon([(16 + side * 5, 30), (16 + side * 12, 44), (16 + side * 12, 48), (16 + side * 5, 44)],
                    fill=pal.RED, stroke=shade(pal.RED, 0.4), stroke_width=1.5, stroke_linejoin="round")
    body = svg.linear([(0, "#ffffff"), (0.5, pal.SNOW), (1, "#9aa5ae")], x1=0, y1=0, x2=1, y2=0)
    svg.path("M11 46 V16 Q11 6 16 2 Q21 6 21 16 V46 Z", fill=body, stroke=pal.SLATE, stroke_width=1.5)
    svg.path("M11.6 16 Q11.6 7 16 2.6 Q20.4 7 20.4 16 Z", fill=pal.RED)
    svg.circle(16, 24, 2.8, fill=pal.SKY, stroke=pal.SLATE, stroke_width=1.2)
    svg.rect(11, 36, 10, 3, fill=pal.RED)
    svg.rect(14.5, 36, 3, 12, 1, fill=shade(pal.SNOW, 0.2))
    return svg


def pictures():
    result = {f"bullet_{level:02d}": bullet(level) for level in range(1, 31)}
    result["rocket"] = rocket()
    return result
