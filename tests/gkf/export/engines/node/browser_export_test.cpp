// The export drawn by PixiJS 8 (text and XML variants) and Phaser (XML) in
// headless Chromium, each with its BitmapText on a WebGL canvas
// (browser_draw.js and the engines' page scripts say how). Chromium's WebGL
// runs on its software renderer here (no GPU), and white glyphs over black
// come out at exactly the reference's levels in every case.
#include "tests/gkf/export/engines/engine_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<EngineVariant> browser_variants{
    {"PixiText", {}, "font.fnt", 0, true},
    {"PixiXml", {"--format", "xml"}, "font.fnt", 0, true},
    {"PhaserXml", {"--format", "xml"}, "font.fnt", 0, false},
};

// browser_draw.js's name for the engine of a variant, which its name begins with.
std::string engine_of(const EngineVariant& variant)
{
    return std::string(variant.name).rfind("Pixi", 0) == 0 ? "pixi" : "phaser";
}

bool underlined(const ExportCase& tested)
{
    return std::find(tested.conversion.begin(), tested.conversion.end(), "-u") != tested.conversion.end();
}

class BrowserDrawsTheExport : public testing::TestWithParam<EngineRow> {};

TEST_P(BrowserDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    const auto& [variant, tested] = GetParam();
    // Neither engine draws a space's glyph where the space stands: PixiJS
    // puts it at the start of the space's line, Phaser draws no glyph for
    // code 32. Only an underlined font's spaces have ink to show it.
    if (underlined(tested)) {
        GTEST_SKIP() << "PixiJS and Phaser draw no space where it stands, and this font's spaces "
                        "are underlined";
    }
    const std::string engine = engine_of(variant);
    expect_drawn_as_rendered(GetParam(), [&engine](const RunFolder& run, const PreparedExport& prepared) {
        return run_driver(run, prepared, 120, {"NODE_PATH=" GLYPHKILN_ENGINE_NODE_MODULES},
                          GLYPHKILN_NODE,
                          {std::string(GLYPHKILN_ENGINE_NODE_DIR) + "/browser_draw.js",
                           GLYPHKILN_CHROMIUM, engine});
    });
}

INSTANTIATE_TEST_SUITE_P(Export, BrowserDrawsTheExport, testing::ValuesIn(engine_rows(browser_variants)),
                         EngineRowName{});

}  // namespace
