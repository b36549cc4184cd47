// The export drawn by LÖVE 11 under Xvfb, in the text variant: the game in
// this folder (main.lua says what it does) draws each case's text with the
// exported descriptor and page. LÖVE draws through OpenGL (Mesa's software
// rasteriser under Xvfb), and the levels come out exact. What Font:getKerning
// says of each two neighbours in the text is what the descriptor's kerning
// lines say (0 for a pair not listed).
#include "tests/gkf/export/engines/engine_export.h"

#include "tests/support/descriptor_kerning.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<EngineVariant> love_variants{
    {"LoveText", {}, "font.fnt", 0, true},
};

// Checks main.lua's kerning.txt against the descriptor's pairs, and returns
// how many of the text's neighbours LÖVE kerned.
int expect_kerning_read(const std::string& kerning_file, const std::string& descriptor)
{
    int count = 0;
    std::map<std::pair<int, int>, int> listed;
    for (const ListedKerning& pair : descriptor_kerning(read_text_file(descriptor), count)) {
        listed[{pair.first, pair.second}] = pair.amount;
    }
    std::istringstream lines(read_text_file(kerning_file));
    int kerned = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int first = 0;
        int second = 0;
        int amount = 0;
        if (!(fields >> first >> second >> amount)) {
            continue;  // a line of one character has no neighbours
        }
        const auto found = listed.find({first, second});
        EXPECT_EQ(amount, found == listed.end() ? 0 : found->second) << line;
        kerned += amount != 0;
    }
    return kerned;
}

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
        const std::string save_folder = run.file("home/data/love/glyphkiln-export-test");
        const ProcessResult love =
            run_in_sandbox(run.path(), 180, {}, GLYPHKILN_XVFB_RUN,
                           {"-a", GLYPHKILN_TIMEOUT, "120", GLYPHKILN_LOVE, prepared.engine_folder,
                            std::to_string(prepared.reference.width),
                            std::to_string(prepared.reference.height)});
        if (love.exit_status == 0) {
            const int kerned = expect_kerning_read(save_folder + "/kerning.txt", prepared.descriptor);
            EXPECT_EQ(kerned > 0, !std::get<1>(GetParam()).export_options.empty());
        }
        return EngineDrawing{love, save_folder};
    });
}

INSTANTIATE_TEST_SUITE_P(Export, LoveDrawsTheExport, testing::ValuesIn(engine_rows(love_variants)),
                         EngineRowName{});

}  // namespace
