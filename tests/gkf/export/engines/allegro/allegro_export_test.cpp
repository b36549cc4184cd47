// The export drawn by Allegro 5.2, in the XML variant, the only one its
// al_load_font reads (allegro_draw.c says how it draws). Memory bitmaps need
// no display; the memory blender's white over black comes out exact.
#include "tests/gkf/export/engines/engine_export.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const EngineVariant allegro_variants[] = {
    {"AllegroXml", {"--format", "xml"}, "font.fnt", 0, true},
};

class AllegroDrawsTheExport : public testing::TestWithParam<EngineRow> {};

TEST_P(AllegroDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    const auto& [variant, tested] = GetParam();
    const RunFolder run(tested.font);
    PreparedExport prepared;
    ASSERT_NO_FATAL_FAILURE(prepare_export(variant, tested, run, prepared));
    const ProcessResult allegro = run_in_sandbox(
        run.path(), 60, {}, GLYPHKILN_ALLEGRO_DRAW,
        {prepared.descriptor, prepared.text_file, std::to_string(prepared.reference.width),
         std::to_string(prepared.reference.height), prepared.engine_folder});
    expect_drawn_as_rendered(variant, prepared, allegro, prepared.engine_folder);
}

INSTANTIATE_TEST_SUITE_P(Export, AllegroDrawsTheExport,
                         testing::Combine(testing::ValuesIn(allegro_variants),
                                          testing::ValuesIn(export_cases())),
                         EngineRowName{});

}  // namespace
