// Text laid out by layout-bmfont-text, a layout engine for the format
// written elsewhere, from the export alone: drawing its glyphs from the
// exported page gives exactly the image that gkf render draws from the .gkf.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const createLayout = require('layout-bmfont-text');
const { exportFont, readPng } = require('./exported_font');

const cases = [
  { font: 'DejaVuSans.ttf', args: ['14', '256'], text: 'Hello, World!\n{glyphkiln} & gkf' },
  { font: 'DejaVuSerif.ttf', args: ['9', '128'], text: 'Quick jigs, lazy wolf: 42%' },
  { font: 'DejaVuSans.ttf', args: ['24', '512', '-ext-charset', '-i'], text: 'Déjà vu?\n¡Sí, señor! ×÷' },
];

for (const tested of cases) {
  test(`${tested.font} ${tested.args.join(' ')}`, () => {
    const exported = exportFont(tested.font, tested.args);
    try {
      const font = exported.descriptor();
      const page = readPng(exported.file(font.pages[0]));
      exported.run(['render', 'font.gkf', tested.text, 'text.png']);
      const rendered = readPng(exported.file('text.png'));

      // The layout draws upwards from the last line's baseline; the render
      // downwards from the first line's top, `height` above it.
      const layout = createLayout({ font, text: tested.text, mode: 'pre' });
      const drawn = new Uint8Array(rendered.width * rendered.height);
      for (const glyph of layout.glyphs) {
        const char = glyph.data;
        const left = glyph.position[0] + char.xoffset;
        const top = glyph.position[1] + layout.height + char.yoffset;
        for (let row = 0; row < char.height; row++) {
          for (let column = 0; column < char.width; column++) {
            const x = left + column;
            const y = top + row;
            assert.ok(x >= 0 && y >= 0 && x < rendered.width && y < rendered.height,
              `character ${char.id} reaches past the rendered image at ${x}, ${y}`);
            const alpha = page.data[4 * ((char.y + row) * page.width + char.x + column) + 3];
            drawn[y * rendered.width + x] = Math.max(drawn[y * rendered.width + x], alpha);
          }
        }
      }

      assert.ok(layout.glyphs.length > 10);
      let lit = 0;
      for (let index = 0; index < drawn.length; index++) {
        const level = rendered.data[4 * index];
        lit += level > 0;
        if (drawn[index] !== level) {
          assert.fail(`pixel ${index % rendered.width}, ${Math.floor(index / rendered.width)}: ` +
            `layout ${drawn[index]}, render ${level}`);
        }
      }
      assert.ok(lit > 0, 'the rendered text is not empty');
    } finally {
      exported.remove();
    }
  });
}
