#!/usr/bin/env python3
"""The kerning pairs a font file should get from its source font, worked out
from the font's tables with fontTools alone: no HarfBuzz, no glyphkiln.

    python3 kerning_oracle.py FONT FILE.gkf

Prints one line for each ordered pair of the file's characters whose amount
may be other than 0: the first code, the second code, then the amount in
pixels, and a second accepted amount where the exact value lies within 1/64
pixel of a rounding boundary (halves round away from zero).

How the tables are read, following the OpenType font format and the way a
shaper applies it to Latin text, left to right:
- the file: byte 4 is the character set (codes 32..127, or 32..255 as
  Latin-1), byte 6 the point size; the pixel size is (4 x points - 1) // 3;
- a character counts when the font's Unicode cmap maps it;
- GPOS kerning when GPOS has a 'kern' feature anywhere, otherwise the 'kern'
  table: never both;
- GPOS: the 'latn' script (else 'DFLT'), its 'dflt' language system (else its
  default one), the first 'kern' feature listed there, and its lookups in
  lookup order, each adding its value. In a lookup the subtables are tried in
  order until one applies: a format 1 subtable when it holds the pair, a
  format 2 subtable whenever it covers the first glyph (class 0 included).
  A lookup skips glyphs its flags ignore (by their GDEF class): an ignored
  first glyph, or an ignored second one, gets nothing from it;
- the amount is the first glyph's advance (Value1 XAdvance) plus the second
  glyph's placement (Value2 XPlacement): how far the second glyph moves;
- the 'kern' table: the pairs of its horizontal, not cross-stream, format 0
  subtables, added up; marks (by GDEF) are skipped as a shaper skips them;
- the soft hyphen (U+00AD), a default ignorable character, is skipped as a
  second character: it never ends a kerning pair.
"""

import sys
from fractions import Fraction

from fontTools.ttLib import TTFont

IGNORE_BASE_GLYPHS = 0x2
IGNORE_LIGATURES = 0x4
IGNORE_MARKS = 0x8
USE_MARK_FILTERING_SET = 0x10
MARK_ATTACHMENT_TYPE = 0xFF00
SOFT_HYPHEN = 0xAD


def file_characters(path):
    with open(path, "rb") as file:
        header = file.read(12)
    last = 255 if header[4] == 1 else 127
    points = header[6]
    return list(range(32, last + 1)), (4 * points - 1) // 3


class GlyphClasses:
    """GDEF's glyph classes (1 base, 2 ligature, 3 mark) and mark classes."""

    def __init__(self, font):
        gdef = font["GDEF"].table if "GDEF" in font else None
        self.classes = {}
        self.mark_classes = {}
        self.mark_sets = []
        if gdef is not None:
            if gdef.GlyphClassDef:
                self.classes = gdef.GlyphClassDef.classDefs
            if getattr(gdef, "MarkAttachClassDef", None):
                self.mark_classes = gdef.MarkAttachClassDef.classDefs
            mark_sets = getattr(gdef, "MarkGlyphSetsDef", None)
            if mark_sets:
                self.mark_sets = [set(coverage.glyphs) for coverage in mark_sets.Coverage]

    def ignored(self, glyph, flag):
        kind = self.classes.get(glyph, 0)
        if kind == 1:
            return bool(flag & IGNORE_BASE_GLYPHS)
        if kind == 2:
            return bool(flag & IGNORE_LIGATURES)
        if kind == 3:
            if flag & IGNORE_MARKS:
                return True
            if flag & USE_MARK_FILTERING_SET:
                return True  # the set's index is in the lookup; see lookup_ignores
            attachment = (flag & MARK_ATTACHMENT_TYPE) >> 8
            return attachment != 0 and self.mark_classes.get(glyph, 0) != attachment
        return False


def lookup_ignores(classes, lookup, glyph):
    flag = lookup.LookupFlag
    if flag & USE_MARK_FILTERING_SET and classes.classes.get(glyph, 0) == 3:
        if flag & IGNORE_MARKS:
            return True
        return glyph not in classes.mark_sets[lookup.MarkFilteringSet]
    return classes.ignored(glyph, flag)


def value(record, name):
    return getattr(record, name, 0) or 0 if record is not None else 0


def pair_subtable_value(subtable, first, second):
    """(applies, amount) for one PairPos subtable."""
    if subtable.Format == 1:
        covered = subtable.Coverage.glyphs
        if first not in covered:
            return False, 0
        pair_set = subtable.PairSet[covered.index(first)]
        for record in pair_set.PairValueRecord:
            if record.SecondGlyph == second:
                return True, value(record.Value1, "XAdvance") + value(record.Value2, "XPlacement")
        return False, 0
    if subtable.Format == 2:
        if first not in subtable.Coverage.glyphs:
            return False, 0
        class1 = subtable.ClassDef1.classDefs.get(first, 0) if subtable.ClassDef1 else 0
        class2 = subtable.ClassDef2.classDefs.get(second, 0) if subtable.ClassDef2 else 0
        if class1 >= subtable.Class1Count or class2 >= subtable.Class2Count:
            return False, 0
        record = subtable.Class1Record[class1].Class2Record[class2]
        return True, value(record.Value1, "XAdvance") + value(record.Value2, "XPlacement")
    return False, 0


def gpos_kern_lookups(gpos):
    scripts = {record.ScriptTag: record.Script for record in gpos.ScriptList.ScriptRecord}
    script = scripts.get("latn") or scripts.get("DFLT")
    if script is None:
        return []
    language = next((record.LangSys for record in script.LangSysRecord
                     if record.LangSysTag == "dflt"), script.DefaultLangSys)
    if language is None:
        return []
    features = gpos.FeatureList.FeatureRecord
    for index in language.FeatureIndex:
        if features[index].FeatureTag == "kern":
            lookups = gpos.LookupList.Lookup
            return [lookups[i] for i in sorted(features[index].Feature.LookupListIndex)]
    return []


def pair_subtables(lookup):
    for subtable in lookup.SubTable:
        if lookup.LookupType == 9:
            if subtable.ExtensionLookupType == 2:
                yield subtable.ExtSubTable
        elif lookup.LookupType == 2:
            yield subtable


def gpos_kerning(lookups, classes, first, second):
    total = 0
    for lookup in lookups:
        if lookup_ignores(classes, lookup, first) or lookup_ignores(classes, lookup, second):
            continue
        for subtable in pair_subtables(lookup):
            applies, amount = pair_subtable_value(subtable, first, second)
            if applies:
                total += amount
                break
    return total


def kern_table_pairs(font):
    pairs = {}
    for subtable in font["kern"].kernTables:
        if getattr(subtable, "format", None) != 0:
            continue
        coverage = subtable.coverage
        if not coverage & 1 or coverage & 4:  # vertical, or cross-stream
            continue
        for pair, amount in subtable.kernTable.items():
            pairs[pair] = pairs.get(pair, 0) + amount
    return pairs


def accepted_amounts(units, pixel_size, units_per_em):
    exact = Fraction(units * pixel_size, units_per_em)
    magnitude = abs(exact)
    nearest = int(magnitude + Fraction(1, 2))  # halves away from zero
    amounts = {nearest}
    boundary = Fraction(2 * nearest - 1, 2) if magnitude < nearest else Fraction(2 * nearest + 1, 2)
    if abs(magnitude - boundary) <= Fraction(1, 64):
        amounts.add(nearest - 1 if magnitude < nearest else nearest + 1)
    sign = -1 if exact < 0 else 1
    return sorted(sign * amount for amount in amounts)


def main():
    font_path, file_path = sys.argv[1], sys.argv[2]
    font = TTFont(font_path, lazy=False)
    codes, pixel_size = file_characters(file_path)
    cmap = font.getBestCmap() or {}
    mapped = [(code, cmap[code]) for code in codes if code in cmap]
    units_per_em = font["head"].unitsPerEm
    classes = GlyphClasses(font)

    gpos = font["GPOS"].table if "GPOS" in font else None
    if gpos is not None and any(record.FeatureTag == "kern"
                                for record in gpos.FeatureList.FeatureRecord):
        lookups = gpos_kern_lookups(gpos)

        def kerning(first, second):
            return gpos_kerning(lookups, classes, first, second)
    elif "kern" in font:
        table = kern_table_pairs(font)

        def kerning(first, second):
            if classes.classes.get(first, 0) == 3 or classes.classes.get(second, 0) == 3:
                return 0
            return table.get((first, second), 0)
    else:
        def kerning(first, second):
            return 0

    for first_code, first in mapped:
        for second_code, second in mapped:
            if second_code == SOFT_HYPHEN:
                continue
            units = kerning(first, second)
            if units == 0:
                continue
            amounts = accepted_amounts(units, pixel_size, units_per_em)
            if amounts != [0]:
                print(first_code, second_code, *amounts)


if __name__ == "__main__":
    main()
