"""The parts every vehicle is assembled from, seen from above with the nose up, on a 128 by 128 frame centred
on x = 64. Each vehicle is drawn full size and then shrunk by its level, so the parts never need to know it."""

import palette as pal
from svg import Svg, shade, star_points, tint

MID = 64
METAL = "#7d8893"


class Draft:
    def __init__(self, svg: Svg, tier: pal.Tier):
        self.svg = svg
        self.tier = tier

    # Paint.

    def _body_fill(self, colour):
        # Light from the upper left, like every other picture in the game.
        return self.svg.linear(
            [(0, tint(colour, 0.3)), (0.5, colour), (1, shade(colour, 0.12))], x1=0, y1=0, x2=1, y2=0
        )

    def _edge(self, colour):
        return {"stroke": shade(colour, 0.38), "stroke_width": 2.5, "stroke_linejoin": "round"}

    # Ground.

    def shadow(self, top, bottom, half_width, r):
        self.svg.rect(
            MID - half_width + 4, top + 5, half_width * 2, bottom - top, r, fill="#000000",
            opacity=pal.SHADOW_OPACITY,
        )

    def wheels(self, ys, half_span, w=12, h=20):
        for y in ys:
            for side in (-1, 1):
                cx = MID + side * half_span
                self.svg.centred_rect(cx, y, w, h, min(w, h) * 0.35, fill=pal.INK)
                self.svg.centred_rect(cx, y, w * 0.35, h * 0.6, w * 0.15, fill="#59656e")

    def tracks(self, top, bottom, half_span, w):
        for side in (-1, 1):
            cx = MID + side * half_span
            self.svg.rect(cx - w / 2, top, w, bottom - top, w * 0.35, fill=pal.INK)
            y = top + 5
            while y < bottom - 5:
                self.svg.rect(cx - w / 2 + 2, y, w - 4, 3, 1, fill="#4b5660")
                y += 8

    # Bodies.

    def hull(self, top, bottom, half_width, r, colour=None):
        colour = colour or self.tier.body
        self.svg.rect(
            MID - half_width, top, half_width * 2, bottom - top, r, fill=self._body_fill(colour),
            **self._edge(colour),
        )

    def armour(self, top, bottom, half_width, chamfer, colour=None):
        """An eight-sided plated hull."""
        colour = colour or self.tier.body
        left, right = MID - half_width, MID + half_width
        points = [
            (left + chamfer, top), (right - chamfer, top), (right, top + chamfer), (right, bottom - chamfer),
            (right - chamfer, bottom), (left + chamfer, bottom), (left, bottom - chamfer), (left, top + chamfer),
        ]
        self.svg.polygon(points, fill=self._body_fill(colour), **self._edge(colour))

    def wedge_nose(self, top, shoulder, bottom, half_width, nose_half, r=10, colour=None):
        """A sports body: narrow at the nose, full width from the shoulder down."""
        colour = colour or self.tier.body
        left, right = MID - half_width, MID + half_width
        d = (
            f"M{MID - nose_half} {top} H{MID + nose_half} L{right} {shoulder} V{bottom - r} "
            f"Q{right} {bottom} {right - r} {bottom} H{left + r} Q{left} {bottom} {left} {bottom - r} "
            f"V{shoulder} Z"
        )
        self.svg.path(d, fill=self._body_fill(colour), **self._edge(colour))

    def panel(self, top, bottom, half_width, r, colour):
        self.svg.rect(MID - half_width, top, half_width * 2, bottom - top, r, fill=colour)

    # Glass and lights.

    def windshield(self, y, half_width, depth, narrow=0.78):
        """The front screen: wider at its lower edge, as a screen slopes back."""
        top_half = half_width * narrow
        d = (
            f"M{MID - top_half} {y} H{MID + top_half} L{MID + half_width} {y + depth} "
            f"H{MID - half_width} Z"
        )
        fill = self.svg.linear([(0, tint(pal.GLASS, 0.4)), (1, "#8fcbd3")])
        self.svg.path(d, fill=fill, stroke=pal.INK, stroke_width=1.5, stroke_linejoin="round")

    def rear_window(self, y, half_width, depth):
        low = half_width * 0.8
        d = f"M{MID - half_width} {y} H{MID + half_width} L{MID + low} {y + depth} H{MID - low} Z"
        self.svg.path(d, fill="#8fcbd3", stroke=pal.INK, stroke_width=1.5, stroke_linejoin="round")

    def headlights(self, y, half_width, size=7):
        for side in (-1, 1):
            self.svg.centred_rect(MID + side * half_width, y, size * 1.4, size, size * 0.4, fill=pal.LIGHT_FRONT)

    def taillights(self, y, half_width, size=5):
        for side in (-1, 1):
            self.svg.centred_rect(MID + side * half_width, y, size * 1.6, size, size * 0.4, fill=pal.LIGHT_REAR)

    def vision_slits(self, y, half_width, w):
        for side in (-1, 1):
            self.svg.centred_rect(MID + side * half_width, y, w, 5, 2, fill=pal.INK)

    def beacon(self, cx, cy, colour=pal.ORANGE, r=4):
        self.svg.circle(cx, cy, r + 2.5, fill=colour, opacity=0.35)
        self.svg.circle(cx, cy, r, fill=colour)

    # Trim.

    def stripes(self, top, bottom, gap, width, colour=None):
        colour = colour or self.tier.trim
        for side in (-1, 1):
            self.svg.rect(MID + side * (gap / 2 + width / 2) - width / 2, top, width, bottom - top, fill=colour)

    def ribs(self, top, bottom, half_width, count, colour):
        step = (bottom - top) / (count + 1)
        for i in range(1, count + 1):
            self.svg.rect(MID - half_width, top + i * step - 1.25, half_width * 2, 2.5, 1, fill=colour)

    def hatch(self, cx, cy, r, colour=None):
        colour = colour or self.tier.body
        self.svg.circle(cx, cy, r, fill=shade(colour, 0.25))
        self.svg.circle(cx, cy, r * 0.62, fill=tint(colour, 0.15), stroke=shade(colour, 0.4), stroke_width=1.5)

    # Cargo.

    def cargo_box(self, top, bottom, half_width, ribs=4, colour=None):
        colour = colour or tint(self.tier.trim, 0.1)
        self.svg.rect(
            MID - half_width, top, half_width * 2, bottom - top, 5, fill=self._body_fill(colour), **self._edge(colour)
        )
        self.ribs(top, bottom, half_width - 3, ribs, shade(colour, 0.12))

    def bed(self, top, bottom, half_width):
        self.hull(top, bottom, half_width, 5)
        inside = shade(self.tier.body, 0.45)
        self.svg.rect(MID - half_width + 5, top + 4, half_width * 2 - 10, bottom - top - 9, 3, fill=inside)

    def crate(self, cx, cy, size, colour="#c98b4a"):
        self.svg.centred_rect(cx, cy, size, size, 3, fill=colour, stroke=shade(colour, 0.35), stroke_width=2)
        self.svg.path(
            f"M{cx - size / 2 + 3} {cy - size / 2 + 3} L{cx + size / 2 - 3} {cy + size / 2 - 3}",
            stroke=shade(colour, 0.3), stroke_width=2.5, stroke_linecap="round",
        )

    def tank(self, top, bottom, half_width, bands=3, colour=pal.SNOW):
        fill = self.svg.linear(
            [(0, shade(colour, 0.25)), (0.3, tint(colour, 0.6)), (0.55, colour), (1, shade(colour, 0.35))],
            x1=0, y1=0, x2=1, y2=0,
        )
        self.svg.rect(
            MID - half_width, top, half_width * 2, bottom - top, half_width * 0.9, fill=fill, **self._edge(colour)
        )
        self.ribs(top + 6, bottom - 6, half_width, bands, self.tier.body)

    # Weapons.

    def turret(self, cy, r, barrels=1, length=40, cx=MID, colour=None):
        colour = colour or self.tier.body
        barrel_w = max(6.0, r * 0.36)
        spread = barrel_w * 1.35
        for i in range(barrels):
            bx = cx + (i - (barrels - 1) / 2) * spread
            self.svg.rect(
                bx - barrel_w / 2, cy - length, barrel_w, length, 2, fill=METAL, stroke=pal.INK, stroke_width=1.5
            )
            self.svg.rect(bx - barrel_w * 0.7, cy - length, barrel_w * 1.4, 7, 2, fill=pal.INK)
        ring = self.svg.lit([(0, tint(colour, 0.45)), (1, shade(colour, 0.15))], cx, cy, r)
        self.svg.circle(cx + 2, cy + 3, r, fill="#000000", opacity=pal.SHADOW_OPACITY)
        self.svg.circle(cx, cy, r, fill=ring, stroke=shade(colour, 0.4), stroke_width=2.5)
        self.svg.circle(
            cx - r * 0.3, cy + r * 0.25, r * 0.28, fill=shade(colour, 0.2), stroke=shade(colour, 0.45), stroke_width=1.5
        )

    def rocket_pod(self, cx, cy, w, h, rows, cols, colour=None):
        colour = colour or shade(self.tier.body, 0.2)
        self.svg.centred_rect(cx, cy, w, h, 4, fill=colour, stroke=shade(colour, 0.4), stroke_width=2)
        r = min(w / cols, h / rows) * 0.32
        for row in range(rows):
            for col in range(cols):
                x = cx - w / 2 + (col + 0.5) * w / cols
                y = cy - h / 2 + (row + 0.5) * h / rows
                self.svg.circle(x, y, r, fill=pal.RED, stroke=pal.INK, stroke_width=1.5)
                self.svg.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill=tint(pal.RED, 0.5))

    def emblem(self, cx, cy, r, colour=None):
        """A gold star on a dark disc: the elite tier's mark."""
        self.svg.circle(cx, cy, r, fill=pal.INK, opacity=0.85)
        self.svg.polygon(star_points(cx, cy, r * 0.8, r * 0.35), fill=colour or self.tier.trim)
