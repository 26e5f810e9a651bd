#!/usr/bin/env python3
"""Draws the icons of the sign above a customer's head, one RGBA PNG per kind a customer asks
for, named after the portable type (data/assets/sprites/indicators/<Kind>.png: a teddy's head
in the line's colour for each toy line, a wrapped box for the gift, a bill for the cash desk).

Plain Python (zlib, struct, math); the files are committed and the build never runs it.

    tools/gen_customer.py [DATA_DIR]
"""
import math
import os
import struct
import sys
import zlib

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
SIZE = 64
SUPER = 3

LINES = {"YellowToy": (246, 200, 40), "RedToy": (230, 64, 58), "BlueToy": (52, 132, 230),
         "GreenToy": (70, 186, 84), "PurpleToy": (150, 84, 206)}
OUTLINE = (40, 36, 52)


def png(path, pixel):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUPER):
                for sx in range(SUPER):
                    c = pixel((x + (sx + 0.5) / SUPER) / SIZE, (y + (sy + 0.5) / SUPER) / SIZE)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = SUPER * SUPER
            alpha = acc[3] / n
            rgb = [int(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)]
            row.extend(bytes(rgb + [int(255 * alpha)]))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def shade(rgb, f):
    return tuple(max(0, min(255, int(c * f))) for c in rgb)


def teddy(rgb):
    def pixel(x, y):
        parts = [(0.26, 0.27, 0.15), (0.74, 0.27, 0.15), (0.5, 0.56, 0.36)]
        if any(circle(x, y, cx, cy, r) for cx, cy, r in parts):
            if circle(x, y, 0.5, 0.68, 0.13):
                return shade(rgb, 1.35) + (255,)
            if circle(x, y, 0.38, 0.5, 0.05) or circle(x, y, 0.62, 0.5, 0.05) or circle(x, y, 0.5, 0.64, 0.045):
                return OUTLINE + (255,)
            if circle(x, y, 0.26, 0.27, 0.08) or circle(x, y, 0.74, 0.27, 0.08):
                return shade(rgb, 0.75) + (255,)
            return rgb + (255,)
        if any(circle(x, y, cx, cy, r + 0.04) for cx, cy, r in parts):
            return OUTLINE + (255,)
        return None
    return pixel


def gift(x, y):
    box = 0.14 <= x <= 0.86 and 0.36 <= y <= 0.9
    lid = 0.1 <= x <= 0.9 and 0.26 <= y <= 0.4
    bow = circle(x, y, 0.4, 0.18, 0.1) or circle(x, y, 0.6, 0.18, 0.1)
    if bow or lid or box:
        if abs(x - 0.5) < 0.07 or (lid and abs(y - 0.33) < 0.03) or bow:
            return (250, 214, 60, 255)
        return (226, 60, 90, 255) if box else (240, 90, 116, 255)
    if (0.1 <= x <= 0.9 and 0.22 <= y <= 0.94) or circle(x, y, 0.4, 0.18, 0.14) or circle(x, y, 0.6, 0.18, 0.14):
        return OUTLINE + (255,)
    return None


def cash(x, y):
    if 0.06 <= x <= 0.94 and 0.24 <= y <= 0.76:
        if not (0.1 <= x <= 0.9 and 0.28 <= y <= 0.72):
            return (28, 110, 50, 255)
        if circle(x, y, 0.5, 0.5, 0.15):
            return (250, 250, 240, 255) if not circle(x, y, 0.5, 0.5, 0.08) else (46, 160, 80, 255)
        return (86, 196, 110, 255)
    return None


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else DATA
    out = os.path.join(data, "assets", "sprites", "indicators")
    os.makedirs(out, exist_ok=True)
    for name, rgb in LINES.items():
        png(os.path.join(out, name + ".png"), teddy(rgb))
    png(os.path.join(out, "GiftBox.png"), gift)
    png(os.path.join(out, "Cash.png"), cash)


if __name__ == "__main__":
    main()
