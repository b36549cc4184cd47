// PixiJS 8 in the page browser_draw.js serves: drawText loads the
// descriptor with Assets.load (the text and XML variants; it loads the page
// the descriptor names), draws the text with BitmapText at the font's own
// size on a WebGL canvas, and returns the canvas as a PNG with the line
// height, base and line widths the font gives.
'use strict';

window.drawText = async (descriptor, text, width, height) => {
  const app = new PIXI.Application();
  await app.init({
    width, height, background: 0x000000, backgroundAlpha: 1, antialias: false, resolution: 1,
    preference: 'webgl', preserveDrawingBuffer: true, autoStart: false,
  });
  if (app.renderer.name !== 'webgl') {
    throw new Error(`PixiJS chose the ${app.renderer.name} renderer, not WebGL`);
  }
  const font = await PIXI.Assets.load(descriptor);
  const style = { fontFamily: font.fontFamily, fontSize: font.fontMetrics.fontSize, fill: 0xffffff, whiteSpace: 'pre' };
  const label = new PIXI.BitmapText({ text, style });
  // PixiJS puts the top of the first line lineHeight - base below the
  // text's position (it lays lines out from the font's baseLineOffset),
  // where the descriptor's own layout puts it at the position: the text
  // goes that much higher so that the two layouts meet.
  label.y = -font.baseLineOffset;
  app.stage.addChild(label);
  app.render();
  return {
    png: app.canvas.toDataURL('image/png'),
    height: font.lineHeight,
    baseline: font.lineHeight - font.baseLineOffset,
    widths: text.split('\n').map((line) => PIXI.BitmapFontManager.measureText(line, label.style).width),
  };
};
