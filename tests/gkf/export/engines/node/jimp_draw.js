// Draws a text with Jimp, as engine_export.h describes a driver:
//   node jimp_draw.js DESCRIPTOR TEXT_FILE WIDTH HEIGHT OUT_FOLDER
// loadFont reads the descriptor in whichever variant it is (text, XML,
// binary or JSON) and the page it names; print lays the text out, a line
// per '\n', and blits each glyph in integer arithmetic.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { Jimp, loadFont, measureText } = require('jimp');

async function main() {
  const [descriptor, textFile, width, height, out] = process.argv.slice(2);
  const text = fs.readFileSync(textFile, 'utf8');
  const font = await loadFont(descriptor);
  const canvas = new Jimp({ width: Number(width), height: Number(height), color: 0x000000ff });
  canvas.print({ font, x: 0, y: 0, text });
  await canvas.write(path.join(out, 'canvas.png'));

  const metrics = [`height ${font.common.lineHeight}`, `baseline ${font.common.base}`];
  for (const line of text.split('\n')) {
    metrics.push(`width ${measureText(font, line)}`);
  }
  fs.writeFileSync(path.join(out, 'metrics.txt'), `${metrics.join('\n')}\n`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
