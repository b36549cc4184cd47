"""Makes the conversion fuzzer's seed inputs from the installed DejaVu fonts.

Each seed is two option bytes (point size, switches; see conversion_fuzz.cpp)
followed by a small subset of one font, cut with fontTools' subsetter, so
that the fuzzer starts from real, valid fonts a few kilobytes long. The
fonts are made here at build time, never kept in the repository.

    python3 make_seeds.py FONT_DIR OUTPUT_DIR
"""
import io
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# (font file, characters kept, point size byte, switches byte)
SEEDS = [
    ("DejaVuSans.ttf", "Ag", 11, 0b000000),
    ("DejaVuSans-Bold.ttf", "xyz", 23, 0b100010),        # italic, 256 texture
    ("DejaVuSansMono.ttf", "0123456789", 7, 0b001101),  # bold underlined, solid
    ("DejaVuSerif.ttf", "\u00e9\u00df!", 40, 0b010000),  # extended set
]


def subset_font(path, text):
    font = TTFont(path)
    options = subset.Options()
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def main():
    # The subsetter names every table it drops; only failures matter here.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    font_dir, output_dir = sys.argv[1], sys.argv[2]
    os.makedirs(output_dir, exist_ok=True)
    for index, (name, text, points, switches) in enumerate(SEEDS):
        data = bytes([points, switches]) + subset_font(os.path.join(font_dir, name), text)
        with open(os.path.join(output_dir, "seed-%d-%s" % (index, name)), "wb") as seed:
            seed.write(data)


if __name__ == "__main__":
    main()
