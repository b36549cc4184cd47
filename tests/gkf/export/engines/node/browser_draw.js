// Draws a text with an engine in headless Chromium, as engine_export.h
// describes a driver:
//   node browser_draw.js CHROMIUM ENGINE DESCRIPTOR TEXT_FILE WIDTH HEIGHT OUT_FOLDER
// ENGINE is pixi or phaser: the page loads the engine's own bundle and
// ENGINE_page.js, whose drawText loads the descriptor and its page over HTTP
// from 127.0.0.1, draws the text with the engine's BitmapText on a WebGL
// canvas (Chromium's software renderer: there is no GPU) and hands back the
// canvas as a PNG and what the engine read.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const bundles = {
  pixi: 'pixi.js/dist/pixi.min.js',
  phaser: 'phaser/dist/phaser.min.js',
};

// Chromium as this machine allows it, as root and offline: no sandbox, no
// GPU, no background connections (refused here, many at a time), and WebGL
// on its software renderer, which it offers only on request.
const chromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Serves the page, the engine, its page script, and the files of the
// descriptor's folder under /case/.
function serve(engine, caseFolder) {
  const files = {
    '/engine.js': path.join(process.env.NODE_PATH, bundles[engine]),
    '/page.js': path.join(__dirname, `${engine}_page.js`),
  };
  const page = '<!doctype html><html><head><link rel="icon" href="data:,"></head>' +
    '<body style="margin:0"><script src="/engine.js"></script><script src="/page.js"></script></body></html>';
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name === '/') {
      response.setHeader('Content-Type', 'text/html');
      response.end(page);
      return;
    }
    const file = files[name] ?? (name.startsWith('/case/') ? path.join(caseFolder, path.basename(name)) : null);
    if (file === null || !fs.existsSync(file)) {
      response.statusCode = 404;
      response.end();
      return;
    }
    if (file.endsWith('.js')) {
      response.setHeader('Content-Type', 'text/javascript');
    }
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const [chromium, engine, descriptor, textFile, width, height, out] = process.argv.slice(2);
  if (!(engine in bundles)) {
    throw new Error(`no such engine: ${engine}`);
  }
  const text = fs.readFileSync(textFile, 'utf8');
  const server = await serve(engine, path.dirname(path.resolve(descriptor)));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-profile-'));
  let browser = null;
  try {
    browser = await puppeteer.launch({
      executablePath: chromium, headless: true, userDataDir: profile, args: chromiumFlags,
      timeout: 60000, protocolTimeout: 60000,
    });
    const tab = await browser.newPage();
    const pageErrors = [];
    tab.on('console', (message) => console.error(`page: ${message.text()}`));
    tab.on('pageerror', (error) => pageErrors.push(error.message));
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    const drawn = await tab.evaluate(
      (url, drawnText, w, h) => window.drawText(url, drawnText, w, h),
      `/case/${encodeURIComponent(path.basename(descriptor))}`, text, Number(width), Number(height));
    if (pageErrors.length > 0) {
      throw new Error(`the page failed: ${pageErrors.join('; ')}`);
    }
    fs.writeFileSync(path.join(out, 'canvas.png'), Buffer.from(drawn.png.split(',')[1], 'base64'));
    const metrics = [`height ${drawn.height}`];
    if (drawn.baseline !== null) {
      metrics.push(`baseline ${drawn.baseline}`);
    }
    for (const travel of drawn.widths) {
      metrics.push(`width ${travel}`);
    }
    fs.writeFileSync(path.join(out, 'metrics.txt'), `${metrics.join('\n')}\n`);
  } finally {
    if (browser !== null) {
      await browser.close();
    }
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
