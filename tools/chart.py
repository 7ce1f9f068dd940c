#!/usr/bin/env python3
"""Draws the benchmark report on standard input as an SVG chart: each real member's ratio, and the mean of its tier."""
import math
import re
import sys

TIERS = {"11": "float", "21": "float", "24": "float", "26": "double", "50": "double", "53": "double"}
WIDTH, LEFT, RIGHT, TOP, ROW = 760, 110, 670, 64, 34
LOWEST, HIGHEST = 0.25, 32
COLOURS = {"float": "#1f6fb2", "double": "#c2571a"}


def position(ratio):
    return LEFT + (RIGHT - LEFT) * math.log(ratio / LOWEST) / math.log(HIGHEST / LOWEST)


def text(x, y, content, anchor="start", weight="normal"):
    return f'<text x="{x:.1f}" y="{y}" text-anchor="{anchor}" font-weight="{weight}">{content}</text>'


def main():
    report = sys.stdin.read()
    members = re.findall(r"^\| (\w+_\d\df_A(\d\d)) \|.*\| ([\d.]+) \| C library \|$", report, re.M)
    means = dict(re.findall(r"^\| real \| A(\d\d) \| \d+ \| ([\d.]+) \|$", report, re.M))
    bottom = TOP + ROW * len(TIERS)

    print(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {bottom + 32}" width="{WIDTH}" '
          'font-family="sans-serif" font-size="13" fill="#222">')
    print('<rect width="100%" height="100%" fill="white"/>')
    print(text(12, 24, "Times as fast as a loop over the C library's scalar function", weight="bold"))
    print(text(12, 44, "One dot for each real function; the bar is the tier's geometric mean"))
    for ratio in (0.25, 0.5, 1, 2, 4, 8, 16, 32):
        x = position(ratio)
        print(f'<path d="M{x:.1f} {TOP}V{bottom}" stroke="{"#555" if ratio == 1 else "#ddd"}"/>')
        print(text(x, bottom + 20, f"{ratio}&#215;", "middle"))
    for row, (tier, kind) in enumerate(TIERS.items()):
        y = TOP + ROW * row + ROW // 2
        print(text(12, y + 4, f"A{tier} {kind}"))
        for name, _, ratio in (member for member in members if member[1] == tier):
            print(f'<circle cx="{position(float(ratio)):.1f}" cy="{y}" r="4" fill="{COLOURS[kind]}" opacity="0.45">'
                  f"<title>{name}: {ratio}</title></circle>")
        mean = float(means[tier])
        print(f'<path d="M{position(mean):.1f} {y - 12}v24" stroke="#111" stroke-width="3"/>')
        print(text(WIDTH - 16, y + 4, f"{mean:.1f}&#215;", "end", "bold"))
    print("</svg>")


main()
