// The export drawn by LÖVE 11 under Xvfb, in the text variant: the game in
// this folder (main.lua says what it does) draws each case's text with the
// exported descriptor and page. LÖVE draws through OpenGL (Mesa's software
// rasteriser under Xvfb), and the levels come out exact.
#include "tests/gkf/export/engines/engine_export.h"

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<EngineVariant> love_variants{
    {"LoveText", {}, "font.fnt", 0, true},
};

class LoveDrawsTheExport : public testing::TestWithParam<EngineRow> {};

TEST_P(LoveDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    expect_drawn_as_rendered(GetParam(), [](const RunFolder& run, const PreparedExport& prepared) {
        // LÖVE reads only inside its game folder: the game goes beside the font.
        for (const char* name : {"main.lua", "conf.lua"}) {
            copy_file_to(std::string(GLYPHKILN_LOVE_GAME_DIR) + "/" + name,
                         prepared.engine_folder + "/" + name);
        }
        // The inner timeout lets xvfb-run stop its server; the outer one
        // bounds the server's start. The save folder, under the sandbox's
        // XDG_DATA_HOME, is named by conf.lua.
        return EngineDrawing{
            run_in_sandbox(run.path(), 180, {}, GLYPHKILN_XVFB_RUN,
                           {"-a", GLYPHKILN_TIMEOUT, "120", GLYPHKILN_LOVE, prepared.engine_folder,
                            std::to_string(prepared.reference.width),
                            std::to_string(prepared.reference.height)}),
            run.file("home/data/love/glyphkiln-export-test")};
    });
}

INSTANTIATE_TEST_SUITE_P(Export, LoveDrawsTheExport, testing::ValuesIn(engine_rows(love_variants)),
                         EngineRowName{});

}  // namespace
