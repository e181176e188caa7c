"""A tiny SVG writer that only speaks what the game's SVG reader draws well: plain shapes, paths, groups with
transforms and linear or radial gradients. No text, filters, CSS classes or references to other files."""

import math
from contextlib import contextmanager


def number(value):
    """Short, stable number text: 12, 12.5, 12.25."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _attributes(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            value = number(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


class Svg:
    """One picture: its pixel size is the size the game rasterises it at."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._depth = 1
        self._next_id = 0

    def _line(self, text):
        self._body.append("  " * self._depth + text)

    def add(self, tag, **attrs):
        self._line(f"<{tag} {_attributes(attrs)}/>")

    def rect(self, x, y, w, h, rx=0, **attrs):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx or None, **attrs)

    def centred_rect(self, cx, cy, w, h, rx=0, **attrs):
        self.rect(cx - w / 2, cy - h / 2, w, h, rx, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.add("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def polygon(self, points, **attrs):
        self.add("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    @contextmanager
    def group(self, **attrs):
        self._line(f"<g {_attributes(attrs)}>")
        self._depth += 1
        try:
            yield self
        finally:
            self._depth -= 1
            self._line("</g>")

    def _gradient_id(self):
        self._next_id += 1
        return f"g{self._next_id}"

    def _stops(self, stops):
        lines = []
        for offset, colour, *opacity in stops:
            extra = f' stop-opacity="{number(opacity[0])}"' if opacity else ""
            lines.append(f'    <stop offset="{number(offset)}" stop-color="{colour}"{extra}/>')
        return lines

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient along (x1,y1)-(x2,y2) as fractions of the filled shape's box; returns the fill value."""
        gid = self._gradient_id()
        # Percentages: the reader takes plain numbers as picture units even inside a shape's box.
        ends = (("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2))
        coords = " ".join(f'{key}="{number(value * 100)}%"' for key, value in ends)
        self._defs.append(f'  <linearGradient id="{gid}" {coords}>')
        self._defs.extend(self._stops(stops))
        self._defs.append("  </linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r):
        """A round gradient in the picture's own units: the reader mislays radii given relative to a shape."""
        gid = self._gradient_id()
        coords = _attributes({"cx": cx, "cy": cy, "r": r})
        self._defs.append(f'  <radialGradient id="{gid}" {coords} gradientUnits="userSpaceOnUse">')
        self._defs.extend(self._stops(stops))
        self._defs.append("  </radialGradient>")
        return f"url(#{gid})"

    def lit(self, stops, cx, cy, r):
        """Shading for a round thing of radius r lit from the upper left, the light every picture shares."""
        return self.radial(stops, cx - r * 0.3, cy - r * 0.35, r * 1.35)

    def text(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">'
        )
        defs = ["  <defs>", *self._defs, "  </defs>"] if self._defs else []
        return "\n".join([head, *defs, *self._body, "</svg>"]) + "\n"


def place(cx, cy, scale=1.0, rotate=0.0, design=64):
    """Transform that draws a design made in a design-sized square centred at (cx, cy), scaled and turned."""
    half = design / 2
    turn = f" rotate({number(rotate)} {number(half)} {number(half)})" if rotate else ""
    return (
        f"translate({number(cx - half * scale)} {number(cy - half * scale)}) scale({number(scale)}){turn}"
    )


def _channels(colour):
    colour = colour.lstrip("#")
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = _channels(a), _channels(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def shade(colour, t):
    return mix(colour, "#000000", t)


def tint(colour, t):
    return mix(colour, "#ffffff", t)


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    """Corner points of a star with count tips, the first tip pointing along turn degrees."""
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def ring_points(cx, cy, r, count, turn=0.0):
    """Points evenly round a circle, starting turn degrees from the +x axis: (x, y, angle in radians)."""
    for i in range(count):
        angle = math.radians(turn + i * 360.0 / count)
        yield cx + r * math.cos(angle), cy + r * math.sin(angle), angle
