-- Loads the exported font as a game would (font.fnt and its page, beside
-- this file), draws text.txt with it white on black at the canvas's top-left
-- corner, with nearest filtering, on a canvas of the size the command line
-- gives (love GAME WIDTH HEIGHT), and saves into the save folder what
-- love_export_test.cpp compares with gkf: the canvas as canvas.png, and the
-- font's metrics as metrics.txt ("height N", "baseline N", then "width N"
-- for each line of the text), and as kerning.txt the kerning Font:getKerning
-- gives between each two neighbours on a line ("FIRST SECOND AMOUNT", the
-- characters' code points).
-- Everything happens in love.load; any error ends LÖVE with status 1.

function love.errorhandler(message)
  io.stderr:write("LÖVE error: " .. tostring(message) .. "\n" .. debug.traceback() .. "\n")
  os.exit(1)
end

local utf8 = require("utf8")

function love.load(arg)
  local text = assert(love.filesystem.read("text.txt"))
  local font = love.graphics.newFont("font.fnt")
  font:setFilter("nearest", "nearest")

  local canvas = love.graphics.newCanvas(tonumber(arg[1]), tonumber(arg[2]))
  love.graphics.setCanvas(canvas)
  love.graphics.clear(0, 0, 0, 1)
  love.graphics.setColor(1, 1, 1, 1)
  love.graphics.setFont(font)
  love.graphics.print(text, 0, 0)
  love.graphics.setCanvas()
  canvas:newImageData():encode("png", "canvas.png")

  local metrics = { "height " .. font:getHeight(), "baseline " .. font:getBaseline() }
  for line in (text .. "\n"):gmatch("(.-)\n") do
    metrics[#metrics + 1] = "width " .. font:getWidth(line)
  end
  assert(love.filesystem.write("metrics.txt", table.concat(metrics, "\n") .. "\n"))

  local kerning = {}
  for line in (text .. "\n"):gmatch("(.-)\n") do
    local previous
    for _, code in utf8.codes(line) do
      if previous then
        kerning[#kerning + 1] = previous .. " " .. code .. " " .. font:getKerning(previous, code)
      end
      previous = code
    end
  end
  assert(love.filesystem.write("kerning.txt", table.concat(kerning, "\n") .. "\n"))
  love.event.quit(0)
end
