"""Makes the fonts the kerning tests need beyond the installed ones, from the
installed DejaVu Sans, with fontTools; never kept in the repository.

    python3 make_test_fonts.py FONT_DIR OUTPUT_DIR

- few.ttf: only the characters "AVTo." (and the missing glyph), so that a
  file of the basic set finds most of its characters unmapped;
- symbol.ttf: the same glyphs under a symbol cmap (platform 3, encoding 0),
  at U+F041 for "A" and so on, as symbol fonts map their characters;
- kern-table.ttf: the whole font without its GPOS table, so that its legacy
  'kern' table carries its kerning;
- crafted-pairs.ttf: "filT" and the soft hyphen, with the font's own
  ligatures (fi, fl) and kerning of its own that no installed font has: f i
  -300 units, f l -200, soft hyphen T -300.
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable


def main():
    # The subsetter names every table it drops; only failures matter here.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    font_dir, output_dir = sys.argv[1], sys.argv[2]
    os.makedirs(output_dir, exist_ok=True)
    source = os.path.join(font_dir, "DejaVuSans.ttf")

    font = TTFont(source)
    subsetter = subset.Subsetter(subset.Options())
    subsetter.populate(text="AVTo.")
    subsetter.subset(font)
    font.save(os.path.join(output_dir, "few.ttf"))

    symbol = CmapSubtable.newSubtable(4)
    symbol.platformID, symbol.platEncID, symbol.language = 3, 0, 0
    symbol.cmap = {0xF000 + code: glyph for code, glyph in font.getBestCmap().items()}
    font["cmap"].tables = [symbol]
    font.save(os.path.join(output_dir, "symbol.ttf"))

    font = TTFont(source)
    del font["GPOS"]
    font.save(os.path.join(output_dir, "kern-table.ttf"))

    font = TTFont(source)
    subsetter = subset.Subsetter(subset.Options())
    subsetter.populate(text="filT\u00ad")
    subsetter.subset(font)
    addOpenTypeFeaturesFromString(
        font, "feature kern { pos f i -300; pos f l -200; pos sfthyphen T -300; } kern;",
        tables=["GPOS"])
    font.save(os.path.join(output_dir, "crafted-pairs.ttf"))


if __name__ == "__main__":
    main()
