// Runs glyphkiln on a test font, then gkf on its .gkf file, in a fresh
// folder, and hands the outputs to the client tests.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { PNG } = require('pngjs');
const parseBmfontAscii = require('parse-bmfont-ascii');

// The test's command line: node <test>.js GLYPHKILN GKF FONT_DIR
if (process.argv.length !== 5) {
  throw new Error('usage: node <test>.js GLYPHKILN GKF FONT_DIR');
}
const [glyphkiln, gkf, fontDir] = process.argv.slice(2).map((name) => path.resolve(name));

// Converts `fontName` with the glyphkiln arguments `args` into font.gkf,
// exports it as font.fnt (and font.png), and returns the folder and what
// the reader says of the file (gkf info --json). The caller removes the
// folder with remove() once done, also when its test fails; when a step here
// fails, the folder is removed before the error is passed on.
function exportFont(fontName, args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'glyphkiln-bmfont-'));
  const remove = () => fs.rmSync(folder, { recursive: true, force: true });
  let info;
  try {
    fs.copyFileSync(path.join(fontDir, fontName), path.join(folder, 'font.ttf'));
    execFileSync(glyphkiln, ['font.ttf', ...args], { cwd: folder });
    execFileSync(gkf, ['export', 'font.gkf', 'font.fnt'], { cwd: folder });
    info = JSON.parse(execFileSync(gkf, ['info', '--json', 'font.gkf'], { cwd: folder }));
  } catch (error) {
    remove();
    throw error;
  }
  return {
    folder,
    info,
    file: (name) => path.join(folder, name),
    descriptor: () => parseBmfontAscii(fs.readFileSync(path.join(folder, 'font.fnt'))),
    run: (gkfArgs) => execFileSync(gkf, gkfArgs, { cwd: folder }),
    remove,
  };
}

function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

module.exports = { exportFont, readPng };
