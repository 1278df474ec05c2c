"""Reads the clock's client area from a screenshot: which second the second hand shows, how
clearly, and where the border's left stroke stands.

usage: dial_reading.py PPM   (the client area, 371 x 370, as a binary PPM)
prints: SECOND SHARE NEXT_SHARE BORDER_LEFT
  SHARE: the part of the hand's points that show it, for the best second and the next best
  BORDER_LEFT: where the border's left stroke stands on rows 178 and 192 (its pen's x), or -1
"""
import math
import sys

CENTRE = (185, 185)
RADIUS = 175
TAIL = RADIUS * 30 // 100
YELLOW = (255, 255, 0)
# The not-xor hand: yellow on the ground, white over the blue hands.
HAND = (YELLOW, (255, 255, 255))


def read_ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def main():
    width, height, pixels = read_ppm(sys.argv[1])

    def rgb(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])

    # Points along each second's hand beyond the length of the tail, which lies along the
    # opposite second's hand. The 2-pixel pen lies to one side of the true line, by a pixel
    # on some angles, so a point also counts when the pixel beside it across the hand shows
    # it: across a mostly vertical hand that is to its left or right, else above or below.
    # Neighbouring seconds' hands lie more than 5 pixels apart here.
    shares = []
    points = range(TAIL + 1, RADIUS - 2)
    for second in range(60):
        angle = second * math.pi / 30
        across = (1, 0) if abs(math.cos(angle)) > abs(math.sin(angle)) else (0, 1)
        yellow = 0
        for r in points:
            x = round(CENTRE[0] + r * math.sin(angle))
            y = round(CENTRE[1] - r * math.cos(angle))
            yellow += any(rgb(x + k * across[0], y + k * across[1]) in HAND for k in (0, -1, 1))
        shares.append(yellow / len(points))
    order = sorted(range(60), key=lambda s: shares[s], reverse=True)

    def stroke_at(x, y):
        return (all(rgb(x + i, y) == YELLOW for i in range(10))
                and (x == 0 or rgb(x - 1, y) != YELLOW) and rgb(x + 10, y) != YELLOW)

    # The border's 10-pixel stroke, whole, on a row above the hub and one below it: where a
    # hand crosses it, it is not read, and a hand through the hub crosses the two rows on
    # opposite sides, so its run on one row is never taken for the stroke.
    border = -1
    for x in range(0, CENTRE[0] - 10):
        if stroke_at(x, 178) and stroke_at(x, 192):
            border = x + 5
            break
    print(order[0], f"{shares[order[0]]:.2f}", f"{shares[order[1]]:.2f}", border)


main()
