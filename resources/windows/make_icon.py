#!/usr/bin/env python3
"""Writes a Windows icon file: a 16-colour image from an XPM drawn in the standard 16
colours, followed by PNG images of other sizes as they are.

    make_icon.py OUTPUT.ico IMAGE.xpm [SIZE.png ...]
"""
import re
import struct
import sys

# The system's 16 colours, in the order of its 4-bit palette.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


def read_xpm(path):
    """(width, height, rows of palette indices or None for a see-through pixel)."""
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    table = {}
    for line in strings[1:1 + colours]:
        key, definition = line[:per_pixel], line[per_pixel:].split()
        value = definition[definition.index("c") + 1]
        if value.lower() == "none":
            table[key] = None
            continue
        rgb = int(value.lstrip("#"), 16)
        if rgb not in PALETTE:
            sys.exit(f"{path}: colour {value} is not one of the 16 standard colours")
        table[key] = PALETTE.index(rgb)
    rows = []
    for line in strings[1 + colours:1 + colours + height]:
        rows.append([table[line[i:i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)])
    return width, height, rows


def four_bit_image(width, height, rows):
    """A BITMAPINFOHEADER, the palette, the colour rows and the see-through mask, bottom up."""
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in PALETTE)
    colour_stride = ((width * 4 + 31) // 32) * 4
    mask_stride = ((width + 31) // 32) * 4
    colour, mask = b"", b""
    for row in reversed(rows):
        nibbles = [0 if i is None else i for i in row] + [0] * (colour_stride * 2 - width)
        colour += bytes((nibbles[k] << 4) | nibbles[k + 1] for k in range(0, len(nibbles), 2))
        bits = [1 if i is None else 0 for i in row] + [0] * (mask_stride * 8 - width)
        mask += bytes(
            sum(bits[k + b] << (7 - b) for b in range(8)) for k in range(0, len(bits), 8))
    return header + palette + colour + mask


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG image")
    return struct.unpack(">II", data[16:24])


def main(output, xpm, *pngs):
    width, height, rows = read_xpm(xpm)
    images = [(width, height, 16, 4, four_bit_image(width, height, rows))]
    for path in pngs:
        data = open(path, "rb").read()
        w, h = png_size(data)
        images.append((w, h, 0, 32, data))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for w, h, colours, bits, data in images:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    out += b"".join(image[4] for image in images)
    open(output, "wb").write(out)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
