// The export loaded by a real engine, LÖVE 11, under Xvfb: for a few fonts,
// styles and both character sets, the text LÖVE draws with the exported
// descriptor and page is, pixel for pixel, what gkf render draws from the
// .gkf file, and the metrics LÖVE reports are the file's. The game lives in
// tests/gkf/love/ (main.lua says what it does). Skipped when love or
// xvfb-run is not installed (Debian: love, xvfb, xauth, libgl1-mesa-dri).
#include "gkf/text/lenient_utf8.h"
#include "tests/support/png_read.h"
#include "tests/support/run_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct EngineCase {
    const char* name;
    const char* font;
    std::vector<std::string> arguments;  // glyphkiln's, after the font
    std::string text;                    // UTF-8
};

void PrintTo(const EngineCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

// Where the game's files go for LÖVE, which reads only inside its game folder.
constexpr const char* game_files[] = {"main.lua", "conf.lua"};

// The text as a Lua string literal: every byte as a decimal escape, so that
// no byte of the text can end the literal.
std::string lua_string(const std::string& text)
{
    std::string literal = "\"";
    for (const char character : text) {
        literal += "\\" + std::to_string(static_cast<unsigned char>(character));
    }
    return literal + "\"";
}

std::vector<std::string> text_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

class LoveDrawsTheExport : public testing::TestWithParam<EngineCase> {};

TEST_P(LoveDrawsTheExport, AsGkfRenderDrawsTheFontFile)
{
    if (std::string(GLYPHKILN_LOVE).empty() || std::string(GLYPHKILN_XVFB_RUN).empty()) {
        GTEST_SKIP() << "love or xvfb-run is not installed (Debian: love, xvfb, xauth, "
                        "libgl1-mesa-dri); the export is not tried in a real engine";
    }
    const EngineCase& tested = GetParam();
    const RunFolder run(tested.font);
    const ProcessResult converted = run.run(tested.arguments);
    ASSERT_EQ(converted.exit_status, 0) << converted.stdout_text;

    const std::string game = run.file("game");
    ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
    for (const char* name : game_files) {
        copy_file_to(std::string(GLYPHKILN_LOVE_GAME_DIR) + "/" + name, game + "/" + name);
    }
    const ProcessResult exported = run_gkf({"export", run.gkf(), game + "/font.fnt"});
    ASSERT_EQ(exported.exit_status, 0) << exported.stderr_text;
    const ProcessResult rendered = run_gkf({"render", run.gkf(), tested.text, run.file("render.png")});
    ASSERT_EQ(rendered.exit_status, 0) << rendered.stderr_text;
    DecodedPng expected;
    ASSERT_TRUE(read_png(run.file("render.png"), 1, expected));
    {
        std::ofstream case_file(game + "/case.lua");
        case_file << "return { text = " << lua_string(tested.text) << ", width = " << expected.width
                  << ", height = " << expected.height << " }\n";
        ASSERT_TRUE(case_file.good());
    }

    // LÖVE's save folder, Mesa's shader cache and the like stay in the run's
    // folder, removed with it. The inner timeout lets xvfb-run stop its
    // server; the outer one bounds the server's start.
    const std::string home = run.file("home");
    const ProcessResult love = run_process(
        GLYPHKILN_ENV, {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                        "XDG_CACHE_HOME=" + home + "/cache", GLYPHKILN_TIMEOUT, "180",
                        GLYPHKILN_XVFB_RUN, "-a", GLYPHKILN_TIMEOUT, "120", GLYPHKILN_LOVE, game});
    ASSERT_EQ(love.exit_status, 0) << "stdout:\n" << love.stdout_text << "stderr:\n" << love.stderr_text;
    const std::string saved = home + "/data/love/glyphkiln-export-test/";

    DecodedPng drawn;
    ASSERT_TRUE(read_png(saved + "canvas.png", 4, drawn)) << love.stderr_text;
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    int lit = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            const std::size_t index = static_cast<std::size_t>(y * drawn.width + x);
            const std::uint8_t* pixel = drawn.pixels.data() + 4 * index;
            const int level = expected.pixels[index];
            lit += level > 0;
            ASSERT_EQ(std::vector<int>({pixel[0], pixel[1], pixel[2], pixel[3]}),
                      std::vector<int>({level, level, level, 255}))
                << "pixel " << x << ", " << y;
        }
    }
    EXPECT_GT(lit, 0) << "the text drawn is not empty";

    const nlohmann::json info = nlohmann::json::parse(run_gkf({"info", "--json", run.gkf()}).stdout_text);
    std::string metrics = "height " + std::to_string(info["line_skip"].get<int>()) + "\nbaseline " +
                          std::to_string(info["ascent"].get<int>()) + "\n";
    for (const std::string& line : text_lines(tested.text)) {
        int advances = 0;
        for (const int code : text_codes(line)) {
            advances += info["characters"][static_cast<std::size_t>(code - 32)]["advance"].get<int>();
        }
        metrics += "width " + std::to_string(advances) + "\n";
    }
    EXPECT_EQ(read_text_file(saved + "metrics.txt"), metrics);
}

INSTANTIATE_TEST_SUITE_P(
    Export, LoveDrawsTheExport,
    testing::Values(
        EngineCase{"SansBasic", "DejaVuSans.ttf", {"12", "256"},
                   "Hello, World!\n{glyphkiln} & gkf: 42% (\"quoted\"), [x]; #1?\n"
                   "The quick brown fox jumps over the lazy dog."},
        EngineCase{"SerifBoldBasic", "DejaVuSerif-Bold.ttf", {"48", "1024"},
                   "Bold & Serif!\n@home ~/path_to|x <=> y^2"},
        EngineCase{"SansExtended", "DejaVuSans.ttf", {"12", "512", "-ext-charset"},
                   "D\u00e9j\u00e0 vu? \u00a1S\u00ed, se\u00f1or!\n"
                   "\u00c6r\u00f8sk\u00f8bing \u00ab\u00d7\u00f7\u00bb \u00a35 \u00a7\u00b6\n"
                   "\u00c7a va, \u00d1and\u00fa? \u00fe\u00f0\u00df \u00bf\u00c5\u00ff"},
        EngineCase{"MonoItalicExtended", "DejaVuSansMono.ttf", {"20", "512", "-ext-charset", "-i"},
                   "na\u00efve caf\u00e9 \u00b0C\n<tag attr='x'/> = 3\u00bd"},
        EngineCase{"SerifSolidBoldUnderlined", "DejaVuSerif.ttf", {"16", "256", "-solid", "-b", "-u"},
                   "Solid, underlined: ok.\nAll glyphs * 2 / 3"}),
    [](const testing::TestParamInfo<EngineCase>& row) { return std::string(row.param.name); });

}  // namespace
