// The exported descriptor read by parse-bmfont-ascii, a parser of the text
// format written elsewhere: every character and the common line agree with
// what the reader says of the .gkf file, and the JSON export carries the
// same content.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { exportFont } = require('./exported_font');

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
    } finally {
      exported.remove();
    }
  });
}
