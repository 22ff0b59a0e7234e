#!/usr/bin/env python3
"""Draws the picture of the One Must Fall start-up dialog (313 x 64 pixels) and writes it as a PNG
file: an arena at dusk with a banded sun over a perspective floor and the game's name in a pixel
font of our own. Python's standard library only, so the picture is made the same way everywhere.

Usage: scripts/make-omf-picture.py launcher/ui/pictures/omf_option.png
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 313, 64
HORIZON = 44

# A 5 x 7 pixel font for the letters the picture needs; "#" is a pixel.
FONT = {
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", "  #  ", "  #  ", "  #  "],
    " ": ["     "] * 7,
}


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def draw():
    pixels = [[(0, 0, 0)] * WIDTH for _ in range(HEIGHT)]
    sky_top, sky_low = (14, 18, 48), (120, 36, 40)
    floor_near, floor_far = (24, 10, 30), (60, 20, 44)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if y < HORIZON:
                pixels[y][x] = mix(sky_top, sky_low, y / HORIZON)
            else:
                pixels[y][x] = mix(floor_far, floor_near, (y - HORIZON) / (HEIGHT - HORIZON))

    # The sun: a half disc on the horizon, yellow at the top to orange, cut by widening bands.
    cx, radius = WIDTH // 2, 20
    for y in range(HORIZON - radius, HORIZON):
        depth = HORIZON - y
        if depth < 10 and depth % 3 == 0:
            continue
        for x in range(cx - radius, cx + radius + 1):
            if (x - cx) ** 2 + (y - HORIZON) ** 2 <= radius * radius:
                pixels[y][x] = mix((255, 214, 90), (240, 90, 40), 1 - depth / radius)

    # The floor: lines running to the sun's centre and rows that close up towards the horizon.
    grid = (230, 90, 60)
    for y in range(HORIZON, HEIGHT):
        t = (y - HORIZON) / (HEIGHT - HORIZON)
        for x in range(WIDTH):
            offset = (x - cx) / max(t, 0.05)
            if abs(offset - round(offset / 60) * 60) < 1.2 / max(t, 0.05):
                pixels[y][x] = mix(pixels[y][x], grid, 0.35 + 0.5 * t)
    row = 1.0
    while HORIZON + row < HEIGHT:
        y = HORIZON + int(row)
        for x in range(WIDTH):
            pixels[y][x] = mix(pixels[y][x], grid, 0.6)
        row *= 1.6
    for x in range(WIDTH):
        pixels[HORIZON][x] = (255, 150, 90)

    # The name, twice the font size, with a shadow below and to the right.
    text, scale, gap = "ONE MUST FALL 2097", 2, 1
    text_width = len(text) * (5 + gap) * scale - gap * scale
    left, top = (WIDTH - text_width) // 2, 6
    for dx, dy, colour in ((1, 1, (8, 6, 20)), (0, 0, (236, 240, 255))):
        for i, letter in enumerate(text):
            for fy, line in enumerate(FONT[letter]):
                for fx, mark in enumerate(line):
                    if mark != "#":
                        continue
                    for sy in range(scale):
                        for sx in range(scale):
                            x = left + (i * (5 + gap) + fx) * scale + sx + dx
                            y = top + fy * scale + sy + dy
                            if 0 <= x < WIDTH and 0 <= y < HEIGHT:
                                pixels[y][x] = colour
    return pixels


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(png(draw()))


if __name__ == "__main__":
    main()
