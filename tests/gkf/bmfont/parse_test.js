// The exported descriptor read by parsers of the format written elsewhere:
// parse-bmfont-ascii reads the text variant, whose every character and
// common line agree with what the reader says of the .gkf file, and
// parse-bmfont-xml and parse-bmfont-binary read the same content from the
// XML and binary variants, as JSON carries it too, kerning pairs included.
// The XML variant's names come back from a real XML parser exactly as they
// were.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const parseBmfontXml = require('parse-bmfont-xml');
const parseBmfontAscii = require('parse-bmfont-ascii');
const parseBmfontBinary = require('parse-bmfont-binary');
const { exportFont } = require('./exported_font');

// Exports font.gkf in `format` as <format>/font.fnt, so that every variant's
// page is named font.png, and returns the descriptor's bytes. Kerned by the
// source font, font.ttf, it goes to <format>-kerned/font.fnt.
function exportAs(exported, format, kerned = false) {
  const folder = kerned ? `${format}-kerned` : format;
  fs.mkdirSync(exported.file(folder));
  exported.run(['export', '--format', format, ...(kerned ? ['--kerning', 'font.ttf'] : []),
    'font.gkf', path.join(folder, 'font.fnt')]);
  return fs.readFileSync(exported.file(path.join(folder, 'font.fnt')));
}

const cases = [
  { font: 'DejaVuSans.ttf', args: ['12', '256'], bold: 0, italic: 0 },
  // Cells of 8 pixels: boxes clipped at the texture's edges.
  { font: 'DejaVuSerif.ttf', args: ['9', '128', '-solid', '-b'], bold: 1, italic: 0 },
  { font: 'DejaVuSansMono.ttf', args: ['20', '512', '-ext-charset', '-i', '-u'], bold: 0, italic: 1 },
];

for (const tested of cases) {
  test(`${tested.font} ${tested.args.join(' ')}`, () => {
    const exported = exportFont(tested.font, tested.args);
    try {
      const { info } = exported;
      const font = exported.descriptor();

      assert.deepEqual(font.pages, ['font.png']);
      assert.equal(font.info.face, 'font');
      // The pixel size the font was opened at: (4 × points − 1) / 3, truncated.
      assert.equal(font.info.size, Math.trunc((4 * info.point_size - 1) / 3));
      assert.equal(font.info.bold, tested.bold);
      assert.equal(font.info.italic, tested.italic);
      assert.equal(font.info.unicode, 1);
      assert.deepEqual(font.info.padding, [0, 0, 0, 0]);
      assert.deepEqual(font.info.spacing, [0, 0]);
      assert.equal(font.common.lineHeight, info.line_skip);
      assert.equal(font.common.base, info.ascent);
      assert.equal(font.common.scaleW, info.texture_width);
      assert.equal(font.common.scaleH, info.texture_height);
      assert.equal(font.common.pages, 1);
      assert.equal(font.common.packed, 0);
      assert.deepEqual(font.kernings, []);

      assert.equal(font.chars.length, info.characters.length);
      assert.equal(font.chars.length, info.last_code - info.first_code + 1);
      let clipped = 0;
      font.chars.forEach((char, index) => {
        const glyph = info.characters[index];
        assert.deepEqual(char, {
          id: glyph.code, x: glyph.x, y: glyph.y, width: glyph.width, height: glyph.height,
          xoffset: glyph.offset_x, yoffset: glyph.offset_y, xadvance: glyph.advance,
          page: 0, chnl: 15,
        }, `character ${glyph.code}`);
        clipped += glyph.offset_x > 0 || glyph.offset_y > 0 || glyph.height < info.height;
      });
      if (tested.args[1] === '128') {
        assert.ok(clipped > 0, 'some boxes reach past the texture');
      }

      exported.run(['export', '--json', 'font.gkf', 'font.json']);
      assert.deepEqual(JSON.parse(fs.readFileSync(exported.file('font.json'))), font);
      assert.deepEqual(JSON.parse(exportAs(exported, 'json')), font);
      assert.deepEqual(parseBmfontXml(exportAs(exported, 'xml')), font);
      // The binary variant has fields of its own (smooth, fixedHeight,
      // outline), which the text variant leaves unsaid: 0 (the parser
      // leaves fixedHeight out when its bit is clear).
      const binary = parseBmfontBinary(exportAs(exported, 'binary'));
      const { smooth, fixedHeight, outline, ...stated } = binary.info;
      assert.deepEqual([smooth, fixedHeight, outline], [0, undefined, 0]);
      assert.deepEqual({ ...binary, info: stated }, font);
    } finally {
      exported.remove();
    }
  });
}

test('names that XML escapes come back exactly from an XML parser', () => {
  const exported = exportFont('DejaVuSans.ttf', ['12', '256']);
  try {
    const name = 'a&b<c>"d\'e\tf';
    fs.copyFileSync(exported.file('font.gkf'), exported.file(`${name}.gkf`));
    exported.run(['export', '--format', 'xml', `${name}.gkf`, `${name}.fnt`]);
    const font = parseBmfontXml(fs.readFileSync(exported.file(`${name}.fnt`)));
    assert.deepEqual(font.pages, [`${name}.png`]);
    assert.equal(font.info.face, name);
    assert.ok(fs.existsSync(exported.file(font.pages[0])));
  } finally {
    exported.remove();
  }
});

// DejaVu Sans at 12 points (15 pixels), from its GPOS class pairs (2048
// units to the em, as tests/gkf/kerning works them out): A V -131 units
// (-0.96 pixels), T o -348 (-2.55), L T -282 (-2.07), T y -319 (-2.34),
// r period -188 (-1.38); and, of the extended set, Y acute A -159 (-1.16).
test('every variant carries the same kerning pairs of the source font', () => {
  const exported = exportFont('DejaVuSans.ttf', ['12', '256', '-ext-charset']);
  try {
    const text = parseBmfontAscii(exportAs(exported, 'text', true));
    const expected = [['A', 'V', -1], ['T', 'o', -3], ['L', 'T', -2], ['T', 'y', -2],
      ['r', '.', -1], ['\u00DD', 'A', -1]];
    for (const [first, second, amount] of expected) {
      const pair = { first: first.charCodeAt(0), second: second.charCodeAt(0) };
      assert.deepEqual(
        text.kernings.filter((k) => k.first === pair.first && k.second === pair.second),
        [{ ...pair, amount }], `${first}${second}`);
    }
    assert.ok(text.kernings.length > 100, `${text.kernings.length} pairs`);
    // The unkerned export is the same but for the pairs.
    assert.deepEqual({ ...text, kernings: [] }, parseBmfontAscii(exportAs(exported, 'text')));

    assert.deepEqual(parseBmfontXml(exportAs(exported, 'xml', true)).kernings, text.kernings);
    assert.deepEqual(parseBmfontBinary(exportAs(exported, 'binary', true)).kernings, text.kernings);
    assert.deepEqual(JSON.parse(exportAs(exported, 'json', true)).kernings, text.kernings);
  } finally {
    exported.remove();
  }
});
