#!/usr/bin/env python3
"""Writes the four 64 x 20 reach banners (lucky0/1, chance0/1).

The two pictures of a pair differ only in the colour order of the checkered
border, so showing them in turn makes the border chase.

usage: make_banners.py <assets/reels folder>
"""
import sys
from pathlib import Path

W, H, SQ = 64, 20, 4
COLOURS = ["#f01818", "#1838f0", "#ffe000"]
WORDS = {"lucky": ("ラッキー", "#ffe84a"), "chance": ("チャンス", "#7af4ff")}
FONT = "IPAPGothic, IPAGothic, sans-serif"


def border(shift):
    squares = []
    for r in range(H // SQ):
        for c in range(W // SQ):
            if 0 < r < H // SQ - 1 and 0 < c < W // SQ - 1:
                continue
            colour = COLOURS[(c + r + shift) % len(COLOURS)]
            squares.append(f'<rect x="{c * SQ}" y="{r * SQ}" width="{SQ}" height="{SQ}" fill="{colour}"/>')
    return "\n  ".join(squares)


def banner(word, colour, shift):
    # The word is drawn twice, half a pixel apart, to thicken it at its small size.
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  {border(shift)}
  <rect x="{SQ}" y="{SQ}" width="{W - 2 * SQ}" height="{H - 2 * SQ}" fill="#180c38"/>
  <g font-family="{FONT}" font-size="11.5" text-anchor="middle">
    <text x="32.6" y="15" fill="#000000">{word}</text>
    <text x="31.8" y="14.4" fill="{colour}">{word}</text>
    <text x="32.3" y="14.4" fill="{colour}">{word}</text>
  </g>
</svg>
"""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    for name, (word, colour) in WORDS.items():
        for shift in (0, 1):
            (out / f"{name}{shift}.svg").write_text(banner(word, colour, shift), encoding="utf-8")


if __name__ == "__main__":
    main()
