"""Makes the kerning fuzzer's own seed fonts: small subsets of DejaVu Sans
kerned by class pairs, by glyph pairs and by the legacy table, each intact and
damaged where a reader must check its bounds, after two option bytes (see
kerning_fuzz.cpp). Made at build time, never
kept in the repository.

    python3 make_kerning_seeds.py FONT_DIR OUTPUT_DIR
"""
import io
import logging
import os
import struct
import sys

from fontTools import subset
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont


def font_bytes(font):
    out = io.BytesIO()
    font.save(out)
    return bytearray(out.getvalue())


def table_offset(data, tag):
    count = struct.unpack(">H", data[4:6])[0]
    for index in range(count):
        record = 12 + 16 * index
        if data[record:record + 4] == tag:
            return struct.unpack(">I", data[record + 8:record + 12])[0]
    raise KeyError(tag)


def first_pair_subtable(data):
    """The offset of the first subtable of the GPOS's first lookup."""
    gpos = table_offset(data, b"GPOS")
    lookup_list = gpos + struct.unpack(">H", data[gpos + 8:gpos + 10])[0]
    lookup = lookup_list + struct.unpack(">H", data[lookup_list + 2:lookup_list + 4])[0]
    return lookup + struct.unpack(">H", data[lookup + 6:lookup + 8])[0]


def put16(data, offset, value):
    data[offset:offset + 2] = struct.pack(">H", value)


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    font_dir, output_dir = sys.argv[1], sys.argv[2]
    os.makedirs(output_dir, exist_ok=True)
    source = os.path.join(font_dir, "DejaVuSans.ttf")

    def cut(text):
        font = TTFont(source)
        options = subset.Options()
        options.legacy_kern = True  # the subsetter drops the 'kern' table otherwise
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        return font

    # Class pairs (format 2), as DejaVu Sans kerns.
    classes = font_bytes(cut("AVTo.r"))
    # Glyph pairs (format 1), written by feaLib.
    glyph_pairs_font = cut("AVTo")
    addOpenTypeFeaturesFromString(glyph_pairs_font,
                                  "feature kern { pos A V -131; pos T o -348; } kern;",
                                  tables=["GPOS"])
    glyph_pairs = font_bytes(glyph_pairs_font)
    # The legacy table alone.
    legacy_font = cut("AVTo")
    del legacy_font["GPOS"]
    legacy = font_bytes(legacy_font)

    seeds = {"intact-classes": classes, "intact-glyph-pairs": glyph_pairs, "intact-legacy": legacy}
    data = bytearray(classes)
    subtable = first_pair_subtable(data)
    put16(data, subtable + 12, 0xFFFF)  # Class1Count: values far past the table
    seeds["class1-count"] = data
    data = bytearray(classes)
    put16(data, first_pair_subtable(data) + 10, 0xFFF0)  # ClassDef2 past the end
    seeds["classdef-offset"] = data
    data = bytearray(glyph_pairs)
    put16(data, first_pair_subtable(data) + 8, 0xFFFF)  # PairSetCount
    seeds["pair-set-count"] = data
    data = bytearray(glyph_pairs)
    gpos = table_offset(data, b"GPOS")
    lookup_list = gpos + struct.unpack(">H", data[gpos + 8:gpos + 10])[0]
    put16(data, lookup_list, 0xFFFF)  # LookupCount
    seeds["lookup-count"] = data
    data = bytearray(legacy)
    kern = table_offset(data, b"kern")
    put16(data, kern + 4 + 6, 0xFFFF)  # the first subtable's nPairs
    seeds["kern-pairs"] = data
    seeds["cut-in-gpos"] = classes[:table_offset(classes, b"GPOS") + 40]

    for index, (name, data) in enumerate(sorted(seeds.items())):
        options = bytes([11 + 7 * index, 0b10000 if index % 2 else 0b011])
        with open(os.path.join(output_dir, "%d-%s" % (index, name)), "wb") as seed:
            seed.write(options + bytes(data))


if __name__ == "__main__":
    main()
