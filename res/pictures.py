#!/usr/bin/env python3
"""Writes the program's pictures, drawn here as text, into the folder given:

  apply16.bmp     the conversion button's glyph: 16 x 16, 24-bit, a green check mark shaded in
                  black and grey on magenta, the colour the button leaves transparent;
  apply24.bmp     the same mark drawn at 24 x 24 and 32 x 32, for screens set to 150 % and 200 %,
  apply32.bmp     where the button grows with its font: a crisp picture, where stretching the
                  small one would blur it. In 4-bit colour, which holds the mark's four colours in
                  a sixth of the bytes, so that the exe keeps to its size;
  plotwright.ico  the application icon: one 32 x 32, 24-bit image with no transparent pixel.
"""
import struct
import sys
from pathlib import Path

MAGENTA = (255, 0, 255)

# One character a pixel, top row first.
GLYPH_COLOURS = {
    ".": MAGENTA,
    "G": (0, 176, 0),      # the mark
    "S": (128, 128, 128),  # grey edge, towards the light
    "K": (0, 0, 0),        # black edge, in the shadow
}
GLYPH_16 = [
    "................",
    "................",
    "................",
    ".............S..",
    "............SGK.",
    "...........SGGK.",
    "..........SGGK..",
    "..S......SGGK...",
    ".SGS....SGGK....",
    ".SGGS..SGGK.....",
    "..KGGSSGGK......",
    "...KGGGGK.......",
    "....KGGK........",
    ".....KK.........",
    "................",
    "................",
]

GLYPH_24 = [
    "........................",
    "........................",
    "........................",
    "........................",
    "...................SS...",
    "..................SGGS..",
    ".................SGGGK..",
    "................SGGGK...",
    "...............SGGGK....",
    "..............SGGGK.....",
    ".............SGGGK......",
    "..SS........SGGGK.......",
    ".SGGS......SGGGK........",
    ".KGGGS....SGGGK.........",
    "..KGGGS..SGGGK..........",
    "...KGGGSSGGGK...........",
    "....KGGGGGGK............",
    ".....KGGGGK.............",
    "......KGGK..............",
    ".......KK...............",
    "........................",
    "........................",
    "........................",
    "........................",
]
GLYPH_32 = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........................SSS...",
    ".........................SGGGS..",
    "........................SGGGGK..",
    ".......................SGGGGK...",
    "......................SGGGGK....",
    ".....................SGGGGK.....",
    "....................SGGGGK......",
    "...................SGGGGK.......",
    "..................SGGGGK........",
    "...SSS...........SGGGGK.........",
    "..SGGGS.........SGGGGK..........",
    "..KGGGGS.......SGGGGK...........",
    "...KGGGGS.....SGGGGK............",
    "....KGGGGS...SGGGGK.............",
    ".....KGGGGS.SGGGGK..............",
    "......KGGGGSGGGGK...............",
    ".......KGGGGGGGK................",
    "........KGGGGGK.................",
    ".........KGGGK..................",
    "..........KKK...................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# The icon: a sheet of source text on a blue tile, and the orange arrow that turns it into a game.
ICON_COLOURS = {
    "b": (40, 84, 160),    # tile
    "B": (20, 44, 96),     # tile's edge
    "w": (255, 255, 255),  # sheet
    "g": (150, 150, 150),  # sheet's edge and fold
    "t": (60, 60, 60),     # lines of text
    "o": (255, 150, 0),    # arrow
    "O": (170, 80, 0),     # arrow's edge
}
ICON = [
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbB",
    "BbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbB",
    "BbbbggggggggggggggbbbbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwggbbbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwgwgbbbbbbbbbbbB",
    "BbbbgwwtttttttwwwgwwgbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwggggbbbbbbbbbbB",
    "BbbbgwwttttttttttwwwgbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbbbbbbbbB",
    "BbbbgwwtttttwwwwwwwwgbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbbbbbbbbB",
    "BbbbgwwttttttttttwwwgbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbbbbbbbbB",
    "BbbbgwwtttttttttwwwwgbbbOObbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbOoObbbbB",
    "BbbbgwwttttttwwwwwwwgOOOOooObbbB",
    "BbbbgwwwwwwwwwwwwwwwgoooooooObbB",
    "BbbbgwwttttttttwwwwwgoooooooooOB",
    "BbbbgwwwwwwwwwwwwwwwgoooooooObbB",
    "BbbbgwwtttttttttttwwgOOOOooObbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbOoObbbbB",
    "BbbbgwwttttwwwwwwwwwgbbbOObbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbbbbbbbbB",
    "BbbbgwwtttttttttwwwwgbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbbbbbbbbB",
    "BbbbgwwwwwwwwwwwwwwwgbbbbbbbbbbB",
    "BbbbgggggggggggggggggbbbbbbbbbbB",
    "BbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbB",
    "BbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbB",
    "BbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]


def pixel_rows(picture, colours, size):
    """The picture's rows as 24-bit DIB rows: bottom row first, blue-green-red, padded to 4 bytes."""
    assert len(picture) == size and all(len(row) == size for row in picture), "picture is not square"
    padding = b"\0" * (-size * 3 % 4)
    rows = []
    for row in reversed(picture):
        rows.append(b"".join(bytes(reversed(colours[c])) for c in row) + padding)
    return b"".join(rows)


def indexed_pixel_rows(picture, colours, size):
    """The picture's rows as 4-bit DIB rows of indices into the colours: bottom row first, two
    pixels a byte, padded to 4 bytes."""
    assert len(picture) == size and all(len(row) == size for row in picture), "picture is not square"
    row_pixels = (size * 4 + 31) // 32 * 8
    index = {c: i for i, c in enumerate(colours)}
    rows = []
    for row in reversed(picture):
        indices = [index[c] for c in row] + [0] * (row_pixels - size)
        rows.append(bytes(high << 4 | low for high, low in zip(indices[0::2], indices[1::2])))
    return b"".join(rows)


def info_header(width, height, image_size, bits=24, colours_used=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, colours_used,
                       colours_used)


def bitmap_file(picture, colours, size, bits):
    if bits == 24:
        pixels = pixel_rows(picture, colours, size)
        header = info_header(size, size, len(pixels))
    else:
        pixels = indexed_pixel_rows(picture, colours, size)
        palette = b"".join(bytes(reversed(colour)) + b"\0" for colour in colours.values())
        header = info_header(size, size, len(pixels), 4, len(colours)) + palette
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + pixels


def icon_file(picture, colours, size):
    pixels = pixel_rows(picture, colours, size)
    # An all-clear AND mask: every pixel is opaque. Each mask row is padded to 4 bytes.
    mask = b"\0" * (((size + 31) // 32 * 4) * size)
    # In an icon the header's height counts the colour image and the mask together.
    image = info_header(size, 2 * size, len(pixels) + len(mask)) + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for glyph, size, bits in ((GLYPH_16, 16, 24), (GLYPH_24, 24, 4), (GLYPH_32, 32, 4)):
        (folder / f"apply{size}.bmp").write_bytes(bitmap_file(glyph, GLYPH_COLOURS, size, bits))
    (folder / "plotwright.ico").write_bytes(icon_file(ICON, ICON_COLOURS, 32))


if __name__ == "__main__":
    main()
