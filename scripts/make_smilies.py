#!/usr/bin/env python3
"""Draws the 15 smiley bitmaps that the window shows as marker previews.

Writes data/smilies/1.bmp to 15.bmp: 65 x 41 pixels, 24-bit BMP, standard library only.
Each picture is a stack of simple shapes, rendered with 4 x 4 supersampling so edges are smooth.
Run from anywhere: python3 scripts/make_smilies.py
"""

import math
import os
import struct

WIDTH, HEIGHT = 65, 41
SUPERSAMPLING = 4
BACKGROUND = (240, 240, 240)
OUTLINE = (60, 40, 20)
BLACK = (25, 25, 25)
WHITE = (255, 255, 255)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= (width / 2) ** 2

    return inside


def arc(cx, cy, r, width, start_deg, end_deg):
    """Ring piece between two angles, measured clockwise from 3 o'clock (y grows downwards)."""

    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return start_deg <= angle <= end_deg

    return inside


def ring(cx, cy, rx, ry, width):
    """A flat elliptic ring, seen from the side."""
    outer = ellipse(cx, cy, rx, ry)
    inner = ellipse(cx, cy, rx - width, ry - width * 0.6)
    return lambda x, y: outer(x, y) and not inner(x, y)


def half_disc(cx, cy, r):
    """Lower half of a disc: an open, laughing mouth."""
    return lambda x, y: y >= cy and (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result

    return inside


def star(cx, cy, outer, inner):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = math.radians(-90 + 36 * k)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points)


def heart(cx, cy, size):
    def inside(x, y):
        u = (x - cx) / size
        v = -(y - cy) / size
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0

    return inside


def face(colour, cx=32, cy=21, r=17):
    return [(circle(cx, cy, r + 1.2), OUTLINE), (circle(cx, cy, r), colour)]


def dot_eyes(cy=16, dx=6, r=2.2):
    return [(ellipse(32 - dx, cy, r, r * 1.4), BLACK), (ellipse(32 + dx, cy, r, r * 1.4), BLACK)]


def smile(cy=21, r=9, width=2.2):
    return [(arc(32, cy, r, width, 25, 155), BLACK)]


def grin(cy=23, r=8):
    return [(half_disc(32, cy, r), BLACK), (half_disc(32, cy, r - 2.2), (200, 40, 40)),
            (rect(25, cy, 39, cy + 2), WHITE)]


def picture_1():
    return face((255, 214, 0)) + dot_eyes() + smile()


def picture_2():
    return face((255, 150, 30)) + dot_eyes() + grin()


def picture_3():
    brows = [(segment(22, 11, 29, 13, 2), BLACK), (segment(35, 13, 42, 11, 2), BLACK)]
    return face((235, 70, 60)) + brows + dot_eyes(cy=17) + grin(cy=24, r=7)


def picture_4():
    wink = [(ellipse(26, 16, 2.2, 3.1), BLACK), (segment(35, 16, 41, 16, 2.2), BLACK)]
    return face((110, 200, 90)) + wink + smile()


def picture_5():
    happy_eyes = [(arc(26, 18, 3.5, 2, 200, 340), BLACK), (arc(38, 18, 3.5, 2, 200, 340), BLACK)]
    cheeks = [(circle(21, 24, 2.5), (255, 150, 170)), (circle(43, 24, 2.5), (255, 150, 170))]
    return face((120, 190, 255)) + cheeks + happy_eyes + smile(cy=20, r=8)


def picture_6():
    glasses = [(rect(21, 13, 30, 19), BLACK), (rect(34, 13, 43, 19), BLACK),
               (segment(29, 14, 35, 14, 1.6), BLACK), (segment(17, 14, 21, 14, 1.6), BLACK),
               (segment(43, 14, 47, 14, 1.6), BLACK), (rect(23, 14, 25, 15), (120, 120, 120))]
    smirk = [(arc(34, 20, 8, 2.2, 30, 120), BLACK)]
    return face((255, 214, 0)) + glasses + smirk


def picture_7():
    eyes = [(heart(26, 16, 3.6), (220, 20, 60)), (heart(38, 16, 3.6), (220, 20, 60))]
    return face((255, 180, 200)) + eyes + smile()


def picture_8():
    tongue = [(ellipse(35, 31, 3.5, 4), (230, 60, 90)), (segment(35, 29, 35, 33, 0.8), (170, 30, 60))]
    mouth = [(segment(25, 28, 40, 27, 2.2), BLACK)]
    return face((170, 120, 220)) + dot_eyes() + tongue + mouth


def picture_9():
    eyes = [(circle(26, 15, 4), WHITE), (circle(38, 15, 4), WHITE),
            (circle(26, 16, 2), BLACK), (circle(38, 16, 2), BLACK)]
    rims = [(arc(26, 15, 4, 1, 0, 360), BLACK), (arc(38, 15, 4, 1, 0, 360), BLACK)]
    mouth = [(ellipse(32, 28, 3.5, 4.5), BLACK), (ellipse(32, 28, 2, 3), (200, 40, 40))]
    return face((255, 230, 90)) + eyes + rims + mouth


def picture_10():
    halo = [(ring(32, 4, 11, 3.2, 2.2), (255, 200, 0))]
    closed = [(arc(26, 17, 3.5, 2, 20, 160), BLACK), (arc(38, 17, 3.5, 2, 20, 160), BLACK)]
    return face((235, 235, 245), cy=24, r=15) + halo + closed + smile(cy=24, r=8)


def picture_11():
    horns = [(polygon([(17, 14), (14, 1), (25, 7)]), (180, 0, 0)),
             (polygon([(47, 14), (50, 1), (39, 7)]), (180, 0, 0))]
    brows = [(segment(22, 13, 29, 15, 2), BLACK), (segment(35, 15, 42, 13, 2), BLACK)]
    return horns + face((230, 40, 40), cy=23, r=16) + brows + dot_eyes(cy=19) + smile(cy=23, r=8)


def picture_12():
    eyes = [(star(26, 16, 5, 2.2), (255, 255, 255)), (star(38, 16, 5, 2.2), (255, 255, 255))]
    return face((0, 180, 190)) + eyes + grin(cy=24, r=7)


def picture_13():
    hat = [(polygon([(24, 9), (40, 9), (33, -1), (31, -1)]), (60, 120, 230)),
           (circle(32, 0, 2.5), (255, 80, 80)), (segment(26, 6, 38, 6, 1.4), (255, 230, 0))]
    return face((255, 214, 0), cy=24, r=15) + hat + dot_eyes(cy=21) + smile(cy=24, r=8)


def picture_14():
    helmet = [(lambda x, y: y <= 17 and (x - 32) ** 2 + (y - 22) ** 2 <= 18.5 ** 2, (130, 135, 145)),
              (rect(13, 15, 51, 18), (90, 95, 105)), (segment(32, 3, 32, 15, 2), (90, 95, 105))]
    return face((200, 150, 100), cy=22, r=17) + helmet + dot_eyes(cy=22) + smile(cy=23, r=7)


def picture_15():
    crown = [(polygon([(21, 11), (21, 2), (26, 7), (32, 0), (38, 7), (43, 2), (43, 11)]),
              (255, 190, 0)),
             (circle(32, 6, 1.6), (220, 0, 60)), (circle(25, 9, 1.2), (0, 120, 220)),
             (circle(39, 9, 1.2), (0, 120, 220))]
    return face((150, 230, 120), cy=25, r=15) + crown + dot_eyes(cy=22) + smile(cy=24, r=8)


PICTURES = [picture_1, picture_2, picture_3, picture_4, picture_5, picture_6, picture_7, picture_8,
            picture_9, picture_10, picture_11, picture_12, picture_13, picture_14, picture_15]


def colour_at(shapes, x, y):
    colour = BACKGROUND
    for inside, shape_colour in shapes:
        if inside(x, y):
            colour = shape_colour
    return colour


def render(shapes):
    rows = []
    step = 1.0 / SUPERSAMPLING
    for py in range(HEIGHT):
        row = []
        for px in range(WIDTH):
            total = [0, 0, 0]
            for sy in range(SUPERSAMPLING):
                for sx in range(SUPERSAMPLING):
                    c = colour_at(shapes, px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    for k in range(3):
                        total[k] += c[k]
            row.append(tuple(round(t / SUPERSAMPLING ** 2) for t in total))
        rows.append(row)
    return rows


def bmp_bytes(rows):
    stride = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):  # BMP rows run bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixels += line
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(pixels)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "smilies")
    os.makedirs(folder, exist_ok=True)
    for number, picture in enumerate(PICTURES, start=1):
        with open(os.path.join(folder, f"{number}.bmp"), "wb") as out:
            out.write(bmp_bytes(render(picture())))


if __name__ == "__main__":
    main()
