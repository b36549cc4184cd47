// The export drawn by PixiJS 8 (text and XML variants) and Phaser (XML) in
// headless Chromium, each with its BitmapText on a WebGL canvas
// (browser_draw.js and the engines' page scripts say how). Chromium's WebGL
// runs on its software renderer here (no GPU), and white glyphs over black
// come out at exactly the reference's levels in every case.
#include "tests/gkf/export/engines/engine_export.h"

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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

// Phaser keeps a pair's amount in a variable that outlives the character it
// was found for (GetBitmapTextSize.js), and a line's first character, which
// follows nothing, adds the amount left there, the last pair's of the line
// before, to its advance. gkf render, as the other engines, kerns no pair
// across a newline: Phaser draws each such line that much narrower. The
// shared cases end their lines on pairs without kerning.
TEST(PhaserKerning, CarriesALinesLastAmountIntoTheNextLine)
{
    const EngineVariant& phaser = browser_variants.back();
    const ExportCase tested{"CarriedAmount", "DejaVuSans.ttf", {"12", "256"}, "To\nTo\nAV",
                            kerned_by("DejaVuSans.ttf"), kerned_by("DejaVuSans.ttf")};
    const RunFolder run(tested.font);
    PreparedExport prepared;
    ASSERT_NO_FATAL_FAILURE(prepare_export(phaser, tested, run, prepared));
    const EngineDrawing drawing =
        run_driver(run, prepared, 120, {"NODE_PATH=" GLYPHKILN_ENGINE_NODE_MODULES}, GLYPHKILN_NODE,
                   {std::string(GLYPHKILN_ENGINE_NODE_DIR) + "/browser_draw.js", GLYPHKILN_CHROMIUM,
                    "phaser"});
    ASSERT_EQ(drawing.driver.exit_status, 0) << drawing.driver.stderr_text;

    // DejaVu Sans at 15 pixels kerns T o by −348 of its 2048 units, −2.55
    // pixels: −3. The second and third lines start after a line that ends
    // on that pair.
    std::istringstream expected(prepared.metrics);
    std::string height;
    std::string width;
    std::getline(expected, height);
    std::string carried = height + "\n";
    for (int line = 0; std::getline(expected, width); ++line) {
        const int gkf_width = std::stoi(width.substr(width.find(' ') + 1));
        carried += "width " + std::to_string(line == 0 ? gkf_width : gkf_width - 3) + "\n";
    }
    EXPECT_EQ(read_text_file(drawing.output_folder + "/metrics.txt"), carried);
}

}  // namespace
