// The export drawn by Allegro 5.2, in the XML variant, the only one its
// al_load_font reads (allegro_draw.c says how it draws). Memory bitmaps need
// no display; the memory blender's white over black comes out exact.
#include "tests/gkf/export/engines/engine_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<EngineVariant> allegro_variants{
    {"AllegroXml", {"--format", "xml"}, "font.fnt", 0, true},
};

class AllegroDrawsTheExport : public testing::TestWithParam<EngineRow> {};

TEST_P(AllegroDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    expect_drawn_as_rendered(GetParam(), [](const RunFolder& run, const PreparedExport& prepared) {
        return run_driver(run, prepared, 60, {}, GLYPHKILN_ALLEGRO_DRAW, {});
    });
}

INSTANTIATE_TEST_SUITE_P(Export, AllegroDrawsTheExport, testing::ValuesIn(engine_rows(allegro_variants)),
                         EngineRowName{});

}  // namespace
