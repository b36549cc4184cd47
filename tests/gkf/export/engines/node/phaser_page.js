// Phaser in the page browser_draw.js serves: drawText loads the XML
// descriptor and the page it names with the loader's bitmapFont, draws the
// text with a BitmapText at the font's own size on a WebGL canvas, and
// returns the canvas as a PNG with the line height and line widths Phaser
// read. Phaser reads no base: the baseline is null.
'use strict';

window.drawText = async (descriptor, text, width, height) => {
  // Phaser's loader takes the page's address beside the descriptor's, as a
  // game names both: here the page the descriptor names.
  const xml = new DOMParser().parseFromString(await (await fetch(descriptor)).text(), 'application/xml');
  const page = descriptor.replace(/[^/]*$/, '') + encodeURIComponent(xml.querySelector('page').getAttribute('file'));
  return new Promise((resolve, reject) => {
    const game = new Phaser.Game({
      type: Phaser.WEBGL, width, height, backgroundColor: '#000000', banner: false,
      audio: { noAudio: true }, render: { preserveDrawingBuffer: true, antialias: false },
      scene: {
        preload() {
          this.load.on('loaderror', (file) => reject(new Error(`Phaser cannot load ${file.src}`)));
          this.load.bitmapFont('font', page, descriptor);
        },
        create() {
          const label = this.add.bitmapText(0, 0, 'font', text);
          game.events.once('postrender', () => {
            try {
              if (game.renderer.type !== Phaser.WEBGL) {
                throw new Error('Phaser chose the canvas renderer, not WebGL');
              }
              resolve({
                png: game.canvas.toDataURL('image/png'),
                height: game.cache.bitmapFont.get('font').data.lineHeight,
                baseline: null,
                widths: label.getTextBounds().lines.lengths,
              });
            } catch (error) {
              reject(error);
            }
          });
        },
      },
    });
  });
};
