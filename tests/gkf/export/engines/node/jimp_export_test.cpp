// The export drawn by Jimp in Node.js, in each variant its loadFont reads:
// text, XML, binary and JSON (jimp_draw.js says how it draws). Jimp blits in
// integer arithmetic, and white over black comes out exact.
#include "tests/gkf/export/engines/engine_export.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const EngineVariant jimp_variants[] = {
    {"JimpText", {}, "font.fnt", 0, true},
    {"JimpXml", {"--format", "xml"}, "font.fnt", 0, true},
    {"JimpBinary", {"--format", "binary"}, "font.fnt", 0, true},
    {"JimpJson", {"--json"}, "font.json", 0, true},
};

class JimpDrawsTheExport : public testing::TestWithParam<EngineRow> {};

TEST_P(JimpDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    const auto& [variant, tested] = GetParam();
    const RunFolder run(tested.font);
    PreparedExport prepared;
    ASSERT_NO_FATAL_FAILURE(prepare_export(variant, tested, run, prepared));
    const ProcessResult jimp = run_in_sandbox(
        run.path(), 120, {"NODE_PATH=" GLYPHKILN_ENGINE_NODE_MODULES}, GLYPHKILN_NODE,
        {std::string(GLYPHKILN_ENGINE_NODE_DIR) + "/jimp_draw.js", prepared.descriptor, prepared.text_file,
         std::to_string(prepared.reference.width), std::to_string(prepared.reference.height),
         prepared.engine_folder});
    expect_drawn_as_rendered(variant, prepared, jimp, prepared.engine_folder);
}

INSTANTIATE_TEST_SUITE_P(Export, JimpDrawsTheExport,
                         testing::Combine(testing::ValuesIn(jimp_variants),
                                          testing::ValuesIn(export_cases())),
                         EngineRowName{});

}  // namespace
