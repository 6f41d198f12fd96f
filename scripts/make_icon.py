#!/usr/bin/env python3
"""Draws the program's icon, a rifle scope's reticle on a dark olive tile, into
packaging/icons/fieldstrike-<size>.png at the sizes a desktop's icon theme looks for.

Python's standard library only: each size is drawn at its own resolution (no downscaling), with
4x4 samples a pixel for smooth edges. Run it again after changing the drawing and commit the
PNG files; the build only copies them.
"""
import math
import struct
import zlib
from pathlib import Path

SIZES = (32, 48, 64, 128, 256)
OUT = Path(__file__).resolve().parent.parent / "packaging" / "icons"
SAMPLES = 4

TILE_HALF = 0.94      # the tile's half side, in units of the icon's half side
TILE_CORNER = 0.24
LENS = 0.66           # the scope's glass
RING_OUT = 0.80       # the scope's rim
TICK_OUT = 0.93
LINE_HALF = 0.034     # half the width of the cross hairs
GAP = 0.16            # the cross hairs stop short of the centre
DOT = 0.075


def rounded_square(u, v, half, corner):
    """Signed distance to a rounded square (negative inside)."""
    qx, qy = abs(u) - half + corner, abs(v) - half + corner
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - corner


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def colour_at(u, v):
    """RGBA (0..255 floats) of the point (u, v), both in -1..1 with v pointing down."""
    tile = rounded_square(u, v, TILE_HALF, TILE_CORNER)
    if tile > 0:
        return (0.0, 0.0, 0.0, 0.0)
    r = math.hypot(u, v)
    colour = mix((66, 84, 56), (26, 34, 24), (v + 1) / 2)
    if tile > -0.035:
        colour = (104, 124, 88)
    on_axis = min(abs(u), abs(v)) < LINE_HALF * 1.6
    if r < LENS:
        colour = mix((30, 52, 60), (12, 22, 28), r / LENS)
        # A soft highlight on the glass, upper left.
        glare = max(0.0, 1 - math.hypot(u + 0.28, v + 0.30) / 0.30)
        colour = mix(colour, (90, 130, 140), 0.35 * glare)
        if min(abs(u), abs(v)) < LINE_HALF and GAP < max(abs(u), abs(v)):
            colour = (236, 232, 214)
    elif r < RING_OUT:
        colour = (234, 150, 42) if r > LENS + 0.025 else (150, 92, 24)
    elif r < TICK_OUT and on_axis:
        colour = (234, 150, 42)
    if r < DOT:
        colour = (222, 52, 40)
    return (*colour, 255.0)


def render(size):
    rows = []
    step = 2.0 / size
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    u = -1 + (px + (sx + 0.5) / SAMPLES) * step
                    v = -1 + (py + (sy + 0.5) / SAMPLES) * step
                    c = colour_at(u, v)
                    # Premultiplied, so transparent samples do not darken the edge.
                    a = c[3] / 255.0
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += c[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            scale = 255.0 / acc[3] if acc[3] > 0 else 0.0
            row += bytes(round(min(255.0, x * scale)) for x in acc[:3]) + bytes([round(alpha)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        path = OUT / f"fieldstrike-{size}.png"
        path.write_bytes(png(size, render(size)))
        print(path)


if __name__ == "__main__":
    main()
