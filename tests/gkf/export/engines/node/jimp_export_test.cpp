// The export drawn by Jimp in Node.js, in each variant its loadFont reads:
// text, XML, binary and JSON (jimp_draw.js says how it draws). Jimp blits in
// integer arithmetic, and white over black comes out exact.
#include "tests/gkf/export/engines/engine_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<EngineVariant> jimp_variants{
    {"JimpText", {}, "font.fnt", 0, true},
    {"JimpXml", {"--format", "xml"}, "font.fnt", 0, true},
    {"JimpBinary", {"--format", "binary"}, "font.fnt", 0, true},
    {"JimpJson", {"--format", "json"}, "font.json", 0, true},
};

class JimpDrawsTheExport : public testing::TestWithParam<EngineRow> {};

TEST_P(JimpDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    expect_drawn_as_rendered(GetParam(), [](const RunFolder& run, const PreparedExport& prepared) {
        return run_driver(run, prepared, 120, {"NODE_PATH=" GLYPHKILN_ENGINE_NODE_MODULES},
                          GLYPHKILN_NODE, {std::string(GLYPHKILN_ENGINE_NODE_DIR) + "/jimp_draw.js"});
    });
}

INSTANTIATE_TEST_SUITE_P(Export, JimpDrawsTheExport, testing::ValuesIn(engine_rows(jimp_variants)),
                         EngineRowName{});

}  // namespace
