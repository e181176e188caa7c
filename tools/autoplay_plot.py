#!/usr/bin/env python3
"""Plots an autoplay report by day of play and projects when vehicle level 30 is reached.

Reads the report table (kind,seconds,name,value) that `convoy --autoplay` writes, with its "day" rows
(a `--mixed` run has one set per day), and writes an SVG: vehicle and player level by day, the income on a
log scale, and the projected vehicle levels up to 30 as a dashed line. The projection is printed too.

How it projects: the day a vehicle level is first reached grows about geometrically with the level (each
level needs twice the merges of the one before, at prices that grow faster than the income). A
least-squares line through log(day reached) against the level, over the levels reached after the first
day (the first day's burst of cheap levels says nothing of the late game), gives the day of each missing
level; a level still missing at the end of the run comes after it at the earliest. The day a level is
reached is a sum of many waits, so it is far steadier than the wait for one level, which the jumps of two
levels at once (the diamonds buy the top level, which merges at once) make noisy.

Python 3, standard library only.
"""

import argparse
import csv
import math
from pathlib import Path

TOP_LEVEL = 30
MAX_DAYS = 56
WIDTH, HEIGHT = 900, 560
LEFT, RIGHT, TOP, GAP = 70, 70, 50, 40
PANEL = (HEIGHT - TOP - GAP - 60) // 2


def read(path):
    rows = {"milestone": [], "timeline": [], "day": []}
    with open(path, newline="") as table:
        for kind, seconds, name, value in csv.reader(table):
            if kind in rows:
                rows[kind].append((float(seconds), name, float(value)))
    return rows


def day_ends(rows, total_seconds):
    """Play seconds at the end of each day; one day of the whole run when the report has no day rows."""
    ends = [seconds for seconds, name, _ in rows["day"] if name == "day"]
    return ends or [total_seconds]


def to_days(seconds, ends):
    start = 0.0
    for day, end in enumerate(ends):
        if seconds <= end or day == len(ends) - 1:
            length = max(end - start, 1e-9)
            return day + min((seconds - start) / length, 1.0 if day < len(ends) - 1 else math.inf)
        start = end
    return float(len(ends))


def levels(rows, name, ends):
    return [(to_days(seconds, ends), int(value)) for seconds, kind, value in rows["milestone"] if kind == name]


def project(vehicle, run_days):
    """Projected (day, level) points from the last level reached up to the top level, and the fit."""
    late = [(level, math.log(day)) for day, level in vehicle if day >= 1.0]
    last_day, last_level = vehicle[-1]
    if last_level >= TOP_LEVEL or len(late) < 3:
        return [], None
    n = len(late)
    mean_x = sum(level for level, _ in late) / n
    mean_y = sum(log_day for _, log_day in late) / n
    spread = sum((level - mean_x) ** 2 for level, _ in late)
    slope = sum((level - mean_x) * (log_day - mean_y) for level, log_day in late) / spread
    intercept = mean_y - slope * mean_x
    points = [(last_day, last_level)]
    for level in range(last_level + 1, TOP_LEVEL + 1):
        # A level still missing at the end of the run comes after it at the earliest.
        day = max(math.exp(intercept + slope * level), run_days if level == last_level + 1 else 0.0)
        points.append((max(day, points[-1][0]), level))
    return points, (slope, intercept)


class Axis:
    def __init__(self, low, high, start, end):
        self.low, self.high, self.start, self.end = low, high, start, end

    def place(self, value):
        share = (value - self.low) / (self.high - self.low) if self.high > self.low else 0.0
        return self.start + share * (self.end - self.start)


def clip(points, span):
    """The points up to day `span`, the line cut where it crosses it."""
    shown = [point for point in points if point[0] <= span]
    beyond = [point for point in points if point[0] > span]
    if shown and beyond:
        (d0, l0), (d1, l1) = shown[-1], beyond[0]
        shown.append((span, l0 + (l1 - l0) * (span - d0) / (d1 - d0)))
    return shown


def steps(points, x, y):
    path = []
    for index, (day, level) in enumerate(points):
        if index:
            path.append(f"L{x.place(day):.1f},{y.place(points[index - 1][1]):.1f}")
        path.append(f"{'M' if not index else 'L'}{x.place(day):.1f},{y.place(level):.1f}")
    return " ".join(path)


def line(points, x, y):
    return " ".join(f"{'M' if i == 0 else 'L'}{x.place(a):.1f},{y.place(b):.1f}" for i, (a, b) in enumerate(points))


def svg(rows, title, out):
    total = max([seconds for seconds, _, _ in rows["timeline"]] + [1.0])
    ends = day_ends(rows, total)
    run_days = to_days(total, ends)
    vehicle = levels(rows, "vehicle_level", ends)
    player = levels(rows, "player_level", ends)
    projected, fit = project(vehicle, run_days)
    income = [(to_days(s, ends), math.log10(v)) for s, name, v in rows["timeline"] if name == "income" and v > 0]

    # Weeks on the axis, at most eight: a projection further out is cut at the edge.
    last_day = min(max([run_days] + [day for day, _ in projected]), MAX_DAYS)
    span = math.ceil(last_day / 7.0) * 7 if last_day > 7 else max(1, math.ceil(last_day))
    projected_shown = clip(projected, span)
    x = Axis(0.0, span, LEFT, WIDTH - RIGHT)
    top_panel = Axis(0.0, 40.0, TOP + PANEL, TOP)
    income_low = math.floor(min([v for _, v in income] + [0.0]))
    income_high = math.ceil(max([v for _, v in income] + [1.0]))
    bottom_top = TOP + PANEL + GAP
    bottom = Axis(income_low, income_high, bottom_top + PANEL, bottom_top)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             f'font-family="sans-serif" font-size="12">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
             f'<text x="{WIDTH / 2}" y="24" text-anchor="middle" font-size="16">{title}</text>']
    tick = 1 if span <= 10 else 7
    for day in range(0, int(span) + 1, tick):
        px = x.place(day)
        parts.append(f'<line x1="{px:.1f}" y1="{TOP}" x2="{px:.1f}" y2="{bottom_top + PANEL}" stroke="#eee"/>')
        parts.append(f'<text x="{px:.1f}" y="{bottom_top + PANEL + 16}" text-anchor="middle">{day}</text>')
    parts.append(f'<text x="{WIDTH / 2}" y="{HEIGHT - 12}" text-anchor="middle">day of play</text>')
    for level in range(0, 41, 10):
        py = top_panel.place(level)
        parts.append(f'<line x1="{LEFT}" y1="{py:.1f}" x2="{WIDTH - RIGHT}" y2="{py:.1f}" stroke="#eee"/>')
        parts.append(f'<text x="{LEFT - 8}" y="{py + 4:.1f}" text-anchor="end">{level}</text>')
    for power in range(income_low, income_high + 1, max(1, (income_high - income_low) // 6)):
        py = bottom.place(power)
        parts.append(f'<line x1="{LEFT}" y1="{py:.1f}" x2="{WIDTH - RIGHT}" y2="{py:.1f}" stroke="#eee"/>')
        parts.append(f'<text x="{LEFT - 8}" y="{py + 4:.1f}" text-anchor="end">1e{power}</text>')
    parts.append(f'<text x="{LEFT}" y="{TOP - 8}">levels</text>')
    parts.append(f'<text x="{LEFT}" y="{bottom_top - 8}">income (coins a second, log scale)</text>')
    parts.append(f'<line x1="{x.place(run_days):.1f}" y1="{TOP}" x2="{x.place(run_days):.1f}" '
                 f'y2="{bottom_top + PANEL}" stroke="#999" stroke-dasharray="2,3"/>')
    for reached, colour in ((vehicle, "#1f77b4"), (player, "#2ca02c")):
        held = reached + [(run_days, reached[-1][1])]
        parts.append(f'<path d="{steps(held, x, top_panel)}" fill="none" stroke="{colour}" stroke-width="2"/>')
    if projected_shown:
        parts.append(f'<path d="{line(projected_shown, x, top_panel)}" fill="none" stroke="#1f77b4" '
                     f'stroke-width="2" stroke-dasharray="6,4"/>')
    if income:
        parts.append(f'<path d="{line(income, x, bottom)}" fill="none" stroke="#d62728" stroke-width="1.5"/>')
    legend = [("#1f77b4", "vehicle level"), ("#2ca02c", "player level")]
    if projected:
        legend.append(("#1f77b4", f"projected: vehicle level 30 on day {projected[-1][0]:.0f}"))
    for index, (colour, label) in enumerate(legend):
        # Bottom right of the levels panel, clear of the lines, which rise fast and then run along the top.
        ly = TOP + PANEL - 8 - (len(legend) - 1 - index) * 16
        dash = ' stroke-dasharray="6,4"' if label.startswith("projected") else ""
        parts.append(f'<line x1="{WIDTH - RIGHT - 260}" y1="{ly - 4}" x2="{WIDTH - RIGHT - 236}" y2="{ly - 4}" '
                     f'stroke="{colour}" stroke-width="2"{dash}/>')
        parts.append(f'<text x="{WIDTH - RIGHT - 230}" y="{ly}">{label}</text>')
    parts.append("</svg>")
    out.write_text("\n".join(parts) + "\n")
    return vehicle, projected, fit, run_days


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("report", type=Path, help="the autoplay's CSV report")
    parser.add_argument("--out", type=Path, help="the SVG to write (default: beside the report, -days.svg)")
    parser.add_argument("--title", default="Autoplay by day of play")
    args = parser.parse_args()
    out = args.out or args.report.with_name(args.report.stem + "-days.svg")
    vehicle, projected, fit, run_days = svg(read(args.report), args.title, out)
    print(f"{run_days:.2f} days played, vehicle level {vehicle[-1][1]} on day {vehicle[-1][0]:.2f}")
    if fit:
        print(f"the day a vehicle level is reached grows {math.exp(fit[0]):.2f} times a level")
    for day, level in projected[1:]:
        print(f"  projected vehicle level {level}: day {day:.1f}")
    print(f"plot: {out}")


if __name__ == "__main__":
    main()
