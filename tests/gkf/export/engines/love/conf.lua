-- The smallest LÖVE set-up that draws into a canvas: a window (the canvas
-- needs its OpenGL context) and no audio, joystick or physics. The identity
-- names the save folder the harness reads back.
function love.conf(t)
  t.identity = "glyphkiln-export-test"
  t.window.title = "glyphkiln export test"
  t.window.width = 64
  t.window.height = 64
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
