-- Loads the exported font as a game would (font.fnt and its page, beside
-- this file), draws case.lua's text with it white on black at the canvas's
-- top-left corner, with nearest filtering, and saves into the save folder
-- what tests/gkf/love_export_test.cpp compares with gkf: the canvas as
-- canvas.png, and the font's metrics as metrics.txt ("height N",
-- "baseline N", then "width N" for each line of the text).
-- Everything happens in love.load; any error ends LÖVE with status 1.

function love.errorhandler(message)
  io.stderr:write("LÖVE error: " .. tostring(message) .. "\n" .. debug.traceback() .. "\n")
  os.exit(1)
end

function love.load()
  local case = love.filesystem.load("case.lua")()
  local font = love.graphics.newFont("font.fnt")
  font:setFilter("nearest", "nearest")

  local canvas = love.graphics.newCanvas(case.width, case.height)
  love.graphics.setCanvas(canvas)
  love.graphics.clear(0, 0, 0, 1)
  love.graphics.setColor(1, 1, 1, 1)
  love.graphics.setFont(font)
  love.graphics.print(case.text, 0, 0)
  love.graphics.setCanvas()
  canvas:newImageData():encode("png", "canvas.png")

  local metrics = { "height " .. font:getHeight(), "baseline " .. font:getBaseline() }
  for line in (case.text .. "\n"):gmatch("(.-)\n") do
    metrics[#metrics + 1] = "width " .. font:getWidth(line)
  end
  assert(love.filesystem.write("metrics.txt", table.concat(metrics, "\n") .. "\n"))
  love.event.quit(0)
end
