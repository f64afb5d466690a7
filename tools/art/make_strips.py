#!/usr/bin/env python3
"""Writes the two reel strip pictures (normal and kakuhen colouring).

A strip is 37 x 720: fifteen 48-row cells, cell k showing symbol SYMBOLS[k].
Cells 13 and 14 repeat cells 0 and 1 so that the reel window never runs off
the strip while the reel wraps.

usage: make_strips.py <assets/reels folder>
"""
import math
import sys
from pathlib import Path

WIDTH, CELL = 37, 48
SYMBOLS = [12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12, 11]
CX, CY = WIDTH / 2, CELL / 2

# Digit centre lines on an 18 x 28 box; stroked twice (outline, then colour).
DIGITS = {
    0: "M9 2.5C3.5 2.5 2.5 9 2.5 14S3.5 25.5 9 25.5 15.5 19 15.5 14 14.5 2.5 9 2.5Z",
    1: "M4.5 7L10 2.5V25.5M5 25.5H15",
    2: "M2.8 8.5C2.8 1.5 15.5 1.2 15.5 8.5 15.5 14 4 18 2.8 25.5H16",
    3: "M3 5.5C5.5 1.5 15 1.5 15 7.5 15 11.5 11.5 13 8 13 12.5 13 16 15 16 19.5 16 26.5 5 27 2.5 23",
    4: "M12.5 25.5V2.5L2.5 18.5H16.5",
    5: "M15 2.5H5L4 12C7 10 16 9.5 16 18 16 26 5 27 2.5 23",
    6: "M14.5 4C9 0.5 2.5 4 2.5 15 2.5 22 5.5 25.5 9.5 25.5S16 22.5 16 18.5 13 11.5 9.5 11.5 3 14 2.7 17",
    7: "M2.5 2.8H16C11.5 9 8.5 16 7.5 25.5",
    8: "M9 13C5.5 13 3.5 11 3.5 7.8S5.8 2.5 9 2.5 14.5 4.6 14.5 7.8 12.5 13 9 13C4.5 13 2.5 16 2.5 19.3S4.8 25.5 9 25.5 15.5 22.6 15.5 19.3 13.5 13 9 13Z",
}
DIGITS[9] = DIGITS[6]  # drawn turned half round

RED, GREEN = "#e8201c", "#139a2c"
KAKUHEN_DIGITS = {1, 3, 5, 7}

BACKGROUNDS = {
    "strip_normal.svg": ("#0a2a9c", "#3c7cf4", "#081c70"),
    "strip_kakuhen.svg": ("#c83c84", "#ff9ccc", "#902058"),
}


def octagon(x0, y0, x1, y1, cut):
    pts = [(x0 + cut, y0), (x1 - cut, y0), (x1, y0 + cut), (x1, y1 - cut),
           (x1 - cut, y1), (x0 + cut, y1), (x0, y1 - cut), (x0, y0 + cut)]
    return " ".join(f"{x:g},{y:g}" for x, y in pts)


def digit(n):
    colour = RED if n in KAKUHEN_DIGITS else GREEN
    turn = ' transform="rotate(180 9.25 14)"' if n == 9 else ""
    d = DIGITS[n]
    return f"""  <g id="s{n}">
    <use xlink:href="#plate"/>
    <g transform="translate(9.25 10)" fill="none" stroke-linecap="round" stroke-linejoin="round">
      <g{turn}>
        <path d="{d}" stroke="#3a1800" stroke-width="7.6"/>
        <path d="{d}" stroke="{colour}" stroke-width="4.8"/>
        <path d="{d}" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.2" transform="translate(-0.7 -0.7)"/>
      </g>
    </g>
  </g>"""


def sunburst(cx, cy, r, rays):
    out = []
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = 2 * math.pi * (i + 1) / rays
        colour = "#ff2a1a" if i % 2 == 0 else "#ffe020"
        p = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
             (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in p)
        out.append(f'    <polygon points="{pts}" fill="{colour}"/>')
    return "\n".join(out)


DEFS = f"""  <linearGradient id="plateFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff8a0"/>
    <stop offset="0.5" stop-color="#ffe030"/>
    <stop offset="1" stop-color="#f0a800"/>
  </linearGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#fff4b0"/>
    <stop offset="0.45" stop-color="#f4c430"/>
    <stop offset="1" stop-color="#a86a00"/>
  </linearGradient>
  <radialGradient id="redBody" cx="0.38" cy="0.3" r="0.75">
    <stop offset="0" stop-color="#ff7a6a"/>
    <stop offset="0.5" stop-color="#e41c14"/>
    <stop offset="1" stop-color="#8c0a06"/>
  </radialGradient>
  <g id="plate">
    <polygon points="{octagon(2, 2.5, 35, 45.5, 8)}" fill="url(#plateFill)" stroke="#9a5a00" stroke-width="1.4"/>
    <polygon points="{octagon(4.5, 5, 32.5, 43, 7)}" fill="none" stroke="#fffce0" stroke-width="0.8"/>
  </g>
{chr(10).join(digit(n) for n in range(10))}
  <g id="s10">
    <path d="M14 13.5L16 6M23 13.5L21 6" fill="none" stroke="#b01818" stroke-width="1.3"/>
    <circle cx="18.5" cy="5" r="3" fill="#5a2a10" stroke="#2a1000" stroke-width="0.8"/>
    <circle cx="18.5" cy="9.5" r="1.7" fill="#e83030" stroke="#600" stroke-width="0.5"/>
    <rect x="6.5" y="13" width="24" height="31" rx="5" fill="url(#gold)" stroke="#5a3400" stroke-width="1.4"/>
    <path d="M7.2 20.5H29.8M7.2 28.5H29.8M7.2 36.5H29.8" stroke="#8a5400" stroke-width="0.9"/>
    <path d="M9 15.5H18" stroke="#fffbe0" stroke-width="1.3" stroke-linecap="round"/>
    <circle cx="18.5" cy="28.5" r="6.8" fill="#3a2000" stroke="#fff0a0" stroke-width="1"/>
    <g fill="#ffe060">
      <circle cx="18.5" cy="25.3" r="2"/>
      <circle cx="21.5" cy="27.5" r="2"/>
      <circle cx="20.4" cy="31.2" r="2"/>
      <circle cx="16.6" cy="31.2" r="2"/>
      <circle cx="15.5" cy="27.5" r="2"/>
    </g>
    <circle cx="18.5" cy="28.5" r="1.1" fill="#c02000"/>
  </g>
  <g id="s11">
    <path d="M18.5 4C9 4 4.5 13 4.5 24 4.5 36 8 44.5 18.5 44.5S32.5 36 32.5 24 28 4 18.5 4Z" fill="url(#redBody)" stroke="#4a0400" stroke-width="1.4"/>
    <ellipse cx="18.5" cy="19.5" rx="9.5" ry="8.5" fill="#fff4e4" stroke="#4a0400" stroke-width="0.9"/>
    <path d="M11 14.5C12.5 12 15 12 16.5 13.5M26 14.5C24.5 12 22 12 20.5 13.5" fill="none" stroke="#111" stroke-width="1.6" stroke-linecap="round"/>
    <circle cx="14.3" cy="18" r="2.3" fill="#111"/>
    <circle cx="22.7" cy="18" r="2.3" fill="#111"/>
    <circle cx="15" cy="17.2" r="0.8" fill="#fff"/>
    <circle cx="23.4" cy="17.2" r="0.8" fill="#fff"/>
    <path d="M18.5 22.5C16 22 13 22.5 11.5 25M18.5 22.5C21 22 24 22.5 25.5 25" fill="none" stroke="#111" stroke-width="1.5" stroke-linecap="round"/>
    <path d="M15.8 25.2Q18.5 27.4 21.2 25.2" fill="#c01010" stroke="#600" stroke-width="0.6"/>
    <path d="M9 36Q18.5 41 28 36" fill="none" stroke="#ffd040" stroke-width="1.6"/>
    <path d="M13.5 33.5L18.5 30.5 23.5 33.5 18.5 36.5Z" fill="#ffd040" stroke="#a06000" stroke-width="0.5"/>
    <path d="M8.5 11C9.5 8 11.5 6.5 13.5 6" fill="none" stroke="#ffb0a0" stroke-width="1.2" stroke-linecap="round"/>
  </g>
  <g id="s12">
{sunburst(CX, CY, 17.5, 16)}
    <circle cx="18.5" cy="24" r="17.5" fill="none" stroke="#c01000" stroke-width="0.8"/>
    <use xlink:href="#lord" transform="translate(3.3 8.6) scale(0.95)"/>
  </g>
  <g id="lord">
    <path d="M6.5 14C5 9 8 4.5 16 4.5S27 9 25.5 14Z" fill="#bcd8f0" stroke="#2a1a10" stroke-width="1"/>
    <path d="M11.5 6.5C12 3.5 14 1.5 16 1.5S20 3.5 20.5 6.5C19 5.5 13 5.5 11.5 6.5Z" fill="#1a1a1a"/>
    <rect x="14" y="0.8" width="4" height="9" rx="2" fill="#1a1a1a" transform="rotate(-8 16 5)"/>
    <circle cx="16" cy="18" r="11" fill="#ffd9b4" stroke="#2a1a10" stroke-width="1.1"/>
    <path d="M5.2 16C5 12 6.5 9.5 8.5 9L8.8 16.5ZM26.8 16C27 12 25.5 9.5 23.5 9L23.2 16.5Z" fill="#1a1a1a"/>
    <path d="M6.5 10.5C9 8.5 23 8.5 25.5 10.5" fill="none" stroke="#2a1a10" stroke-width="0.8"/>
    <path d="M9.5 14.5Q12 12.5 14 14.2M18 14.2Q20 12.5 22.5 14.5" fill="none" stroke="#1a1a1a" stroke-width="1.6" stroke-linecap="round"/>
    <path d="M10 17.5Q12 15.5 14 17.5M18 17.5Q20 15.5 22 17.5" fill="none" stroke="#1a1a1a" stroke-width="1.3" stroke-linecap="round"/>
    <ellipse cx="9.5" cy="21" rx="2.2" ry="1.4" fill="#ff9a9a"/>
    <ellipse cx="22.5" cy="21" rx="2.2" ry="1.4" fill="#ff9a9a"/>
    <path d="M11.5 21.5Q16 28.5 20.5 21.5Z" fill="#a01010" stroke="#2a1a10" stroke-width="0.8" stroke-linejoin="round"/>
    <path d="M13.2 24.2Q16 26 18.8 24.2" fill="none" stroke="#ff7070" stroke-width="1"/>
  </g>"""


def strip(colours):
    edge, mid, line = colours
    cells = "\n".join(
        f'  <use xlink:href="#s{s}" y="{k * CELL}"/>' for k, s in enumerate(SYMBOLS))
    seams = " ".join(f"M0 {k * CELL + 0.5}H{WIDTH}" for k in range(1, len(SYMBOLS)))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{WIDTH}" height="{CELL * len(SYMBOLS)}" viewBox="0 0 {WIDTH} {CELL * len(SYMBOLS)}">
<defs>
  <linearGradient id="drum" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{edge}"/>
    <stop offset="0.5" stop-color="{mid}"/>
    <stop offset="1" stop-color="{edge}"/>
  </linearGradient>
{DEFS}
</defs>
<rect width="{WIDTH}" height="{CELL * len(SYMBOLS)}" fill="url(#drum)"/>
<path d="{seams}" stroke="{line}" stroke-opacity="0.5"/>
<path d="M{WIDTH - 0.5} 0V{CELL * len(SYMBOLS)}" stroke="#000000" stroke-opacity="0.6"/>
{cells}
</svg>
"""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    for name, colours in BACKGROUNDS.items():
        (out / name).write_text(strip(colours), encoding="utf-8")


if __name__ == "__main__":
    main()
