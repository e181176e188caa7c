"""Vector digits and signs, drawn as round-capped strokes in a 10 by 16 box so no font is needed."""

from svg import Svg, number

GLYPH_WIDTH = 10
GLYPH_HEIGHT = 16

_DIGITS = {
    "0": "M5 0 C1.2 0 0 3.4 0 8 C0 12.6 1.2 16 5 16 C8.8 16 10 12.6 10 8 C10 3.4 8.8 0 5 0 Z",
    "1": "M1.8 3.2 L6 0 V16",
    "2": "M0.6 3.6 C1.2 1.2 3 0 5.2 0 C8 0 9.8 1.9 9.8 4.4 C9.8 7 8 8.6 5.6 10.6 L0.2 16 H10",
    "3": "M0.6 2 C1.8 0.7 3.4 0 5.2 0 C8 0 9.6 1.8 9.6 4 C9.6 6.3 7.7 7.6 4.6 7.6 C8 7.6 10 9.3 10 11.8 "
    "C10 14.4 7.9 16 5 16 C3.1 16 1.3 15.3 0 14",
    "4": "M7.6 16 V0 L0 11 H10",
    "5": "M9.4 0 H1.6 L0.8 7 C2 6.2 3.5 5.8 5 5.8 C8 5.8 10 7.8 10 10.8 C10 14 7.8 16 4.8 16 C2.8 16 1.2 15.3 0 14",
    "6": "M8.6 1 C7.6 0.3 6.4 0 5.2 0 C1.9 0 0 3.2 0 8.6 C0 13.4 2 16 5 16 C8 16 10 13.9 10 11 C10 8 8 6 5.2 6 "
    "C3 6 1 7.2 0 9.6",
    "7": "M0 0 H10 L3.6 16",
    "8": "M5 7.4 C2.4 7.4 0.8 6 0.8 3.7 C0.8 1.5 2.6 0 5 0 C7.4 0 9.2 1.5 9.2 3.7 C9.2 6 7.6 7.4 5 7.4 "
    "C2 7.4 0 9.3 0 11.8 C0 14.3 2 16 5 16 C8 16 10 14.3 10 11.8 C10 9.3 8 7.4 5 7.4 Z",
    "9": "M1.4 15 C2.4 15.7 3.6 16 4.8 16 C8.1 16 10 12.8 10 7.4 C10 2.6 8 0 5 0 C2 0 0 2.1 0 5 C0 8 2 10 4.8 10 "
    "C7 10 9 8.8 10 6.4",
    "x": "M1 5 L9 15 M9 5 L1 15",
    "+": "M5 3 V13 M0 8 H10",
}

GAP = 3.2  # between glyphs, in glyph units


def width_of(text):
    return len(text) * GLYPH_WIDTH + (len(text) - 1) * GAP


def draw(svg: Svg, text, cx, cy, height, colour, outline=None, weight=2.6):
    """Draws text centred on (cx, cy), height pixels tall; an outline colour rings every stroke."""
    scale = height / GLYPH_HEIGHT
    left = cx - width_of(text) * scale / 2
    top = cy - height / 2
    passes = [(outline, weight + 2.4)] if outline else []
    passes.append((colour, weight))
    for stroke, stroke_width in passes:
        for index, glyph in enumerate(text):
            x = left + index * (GLYPH_WIDTH + GAP) * scale
            svg.path(
                _DIGITS[glyph],
                transform=f"translate({number(x)} {number(top)}) scale({number(scale)})",
                fill="none",
                stroke=stroke,
                stroke_width=stroke_width,
                stroke_linecap="round",
                stroke_linejoin="round",
            )
