#!/usr/bin/env python3
"""Makes the UI's simple sprites (joystick base and knob, arrows, the no-ads icon) as RGBA PNGs under data/assets/sprites/.

Plain Python (zlib and struct) so it runs anywhere; the files are committed and the build never
runs it. Edges are anti-aliased by coverage.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, rows):
    """Writes 8-bit RGBA rows (each a filter byte, then width x RGBA) as a PNG file."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = zlib.compress(b"".join(rows), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def png(path, size, pixel):
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        for x in range(size):
            row.extend(pixel(x + 0.5, y + 0.5))
        rows.append(bytes(row))
    write_png(path, size, size, rows)


def disc(size, rgb, alpha, ring=None):
    c = size / 2.0
    r = size / 2.0 - 1.0

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        cover = max(0.0, min(1.0, r - d + 0.5))
        a = alpha
        if ring is not None:
            inner = r - ring
            a = alpha if d > inner else alpha * 0.35
        return bytes([rgb[0], rgb[1], rgb[2], int(255 * a * cover)])

    return pixel


def arrow(size, rgb, up):
    """A solid triangle pointing up or down, anti-aliased along its slanted sides."""

    def pixel(x, y):
        v = y / size if up else 1.0 - y / size  # 0 at the tip's end, 1 at the base's end
        if v < 0.15 or v > 0.85:
            return bytes([rgb[0], rgb[1], rgb[2], 0])
        half = 0.42 * (v - 0.15) / 0.7
        d = min(x / size - (0.5 - half), (0.5 + half) - x / size) * size
        cover = max(0.0, min(1.0, d + 0.5))
        return bytes([rgb[0], rgb[1], rgb[2], int(255 * cover)])

    return pixel


def no_ads(size):
    """The no-ads offer's icon: a dark "ad" screen with a play mark under a red no-entry sign."""
    c = size / 2.0
    r = size * 0.46
    ring = size * 0.08
    red = (214, 69, 65)

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        # The ring and the slash (top left to bottom right) inside it.
        on_ring = max(0.0, min(1.0, ring / 2 - abs(d - (r - ring / 2)) + 0.5))
        slash = abs((x - c) - (y - c)) / math.sqrt(2.0)
        on_slash = max(0.0, min(1.0, ring / 2 - slash + 0.5)) if d < r - ring / 2 else 0.0
        red_cover = max(on_ring, on_slash)
        if red_cover > 0.0:
            return bytes([red[0], red[1], red[2], int(255 * red_cover)])
        # The screen: a dark box with a white play mark.
        bx, by = abs(x - c), abs(y - c)
        if bx < size * 0.26 and by < size * 0.19 and d < r - ring:
            tri = (x - c + size * 0.08) / (size * 0.2)
            if 0.0 <= tri <= 1.0 and abs(y - c) < (1.0 - tri) * size * 0.11:
                return bytes([255, 255, 255, 255])
            return bytes([60, 70, 90, 255])
        return bytes([0, 0, 0, 0])

    return pixel


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "assets", "sprites")
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "JoystickBackground.png"), 128, disc(128, (255, 255, 255), 0.55, ring=6))
    png(os.path.join(out, "JoystickHandle.png"), 64, disc(64, (255, 255, 255), 0.95))
    png(os.path.join(out, "Circle.png"), 64, disc(64, (255, 255, 255), 1.0))
    png(os.path.join(out, "ArrowUp.png"), 64, arrow(64, (255, 255, 255), True))
    png(os.path.join(out, "ArrowDown.png"), 64, arrow(64, (255, 255, 255), False))
    png(os.path.join(out, "NoAds.png"), 128, no_ads(128))


if __name__ == "__main__":
    main()
