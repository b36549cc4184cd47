// The steps every engine test of the export shares (see engine_export.h).
#include "tests/gkf/export/engines/engine_export.h"

#include "gkf/text/lenient_utf8.h"
#include "tests/support/files.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace {

std::vector<std::string> text_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Takes `first` by value and appends `second` to it, so the arguments keep their order:
// joined({"export"}, {"--json"}) gives "export", "--json".
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What metrics.txt must say: the line skip and the ascent, which the
// descriptor stores as lineHeight and base, and for each line the sum of its
// characters' advances and of the kerning amounts of its adjacent pairs.
std::string expected_metrics(const nlohmann::json& info, const nlohmann::json& descriptor,
                             const std::string& text, bool reads_base)
{
    // Pairs are keyed by their first and second code points, as the JSON listing gives them; if a
    // pair were listed twice, its later amount would stand.
    std::map<std::pair<int, int>, int> kerning;
    for (const nlohmann::json& pair : descriptor["kernings"]) {
        kerning[{pair["first"].get<int>(), pair["second"].get<int>()}] = pair["amount"].get<int>();
    }
    // Built in the order the driver writes: height, then baseline, then one width line for each
    // line of the text.
    std::string metrics = "height " + std::to_string(info["line_skip"].get<int>()) + "\n";
    // Engines that read no base write no baseline line, so the expected text leaves it out too.
    if (reads_base) {
        metrics += "baseline " + std::to_string(info["ascent"].get<int>()) + "\n";
    }
    // text_lines splits at each '\n' with getline, so a final '\n' adds no empty line and "a\nb"
    // gives the lines "a" and "b".
    for (const std::string& line : text_lines(text)) {
        int travel = 0;
        // Starting from -1 means the first character of each line finds no pair, so no kerning
        // carries over from one line to the next.
        int previous = -1;
        for (const int code : text_codes(line)) {
            // Entry 0 of gkf info's characters is code 32, so 'A' (65) reads entry 33 and 'é'
            // (233) reads entry 201.
            travel += info["characters"][static_cast<std::size_t>(code - 32)]["advance"].get<int>();
            const auto amount = kerning.find({previous, code});
            // A listed pair adds its amount to the advances: for "AV" with an amount of -1, the
            // travel is A's advance plus V's advance minus 1. An unlisted pair adds 0.
            travel += amount == kerning.end() ? 0 : amount->second;
            previous = code;
        }
        metrics += "width " + std::to_string(travel) + "\n";
    }
    return metrics;
}

}  // namespace

std::vector<std::string> kerned_by(const char* font)
{
    return {"--kerning", test_font(font)};
}

void prepare_export(const EngineVariant& variant, const ExportCase& tested, const RunFolder& run,
                    PreparedExport& prepared)
{
    // The conversion runs in the case's folder and must exit with 0; its stdout is shown when it
    // does not.
    const ProcessResult converted = run.run(tested.conversion);
    ASSERT_EQ(converted.exit_status, 0) << converted.stdout_text;

    prepared.engine_folder = run.file("engine");
    // mkdir must succeed, so "engine" must not exist yet; the RunFolder is new for each row.
    ASSERT_EQ(mkdir(prepared.engine_folder.c_str(), 0755), 0);
    prepared.descriptor = prepared.engine_folder + "/" + variant.descriptor;
    // For the Allegro variant with a kerned case, this runs: export --format xml --kerning FONT
    // GKF engine/font.fnt.
    const ProcessResult exported = run_gkf(joined(joined({"export"}, variant.format),
                                                  joined(tested.export_options,
                                                         {run.gkf(), prepared.descriptor})));
    ASSERT_EQ(exported.exit_status, 0) << exported.stderr_text;

    prepared.text_file = prepared.engine_folder + "/text.txt";
    {
        // Written in binary, so the driver reads exactly the UTF-8 bytes of the text; the stream
        // is closed at the end of the block, before any driver reads the file.
        std::ofstream text(prepared.text_file, std::ios::binary);
        text << tested.text;
        ASSERT_TRUE(text.good());
    }
    const ProcessResult rendered = run_gkf(joined(joined({"render"}, tested.render_options),
                                                  {run.gkf(), tested.text, run.file("render.png")}));
    ASSERT_EQ(rendered.exit_status, 0) << rendered.stderr_text;
    // The reference is read with one channel, a grey level for each pixel, which is compared later
    // with the red, green and blue of the drawn RGBA canvas.
    ASSERT_TRUE(read_png(run.file("render.png"), 1, prepared.reference));

    // The kerning pairs as the JSON variant lists them; a folder of its own,
    // so that its page cannot replace the engine's.
    const std::string listing = run.file("listing");
    ASSERT_EQ(mkdir(listing.c_str(), 0755), 0);
    const ProcessResult listed = run_gkf(
        joined(joined({"export", "--json"}, tested.export_options), {run.gkf(), listing + "/font.json"}));
    ASSERT_EQ(listed.exit_status, 0) << listed.stderr_text;
    // gkf info supplies the line skip, the ascent and each character's advance; the JSON listing
    // supplies only the kerning pairs.
    const ProcessResult info = run_gkf({"info", "--json", run.gkf()});
    ASSERT_EQ(info.exit_status, 0) << info.stderr_text;
    prepared.metrics = expected_metrics(nlohmann::json::parse(info.stdout_text),
                                        nlohmann::json::parse(read_text_file(listing + "/font.json")),
                                        tested.text, variant.reads_base);
}

const std::vector<ExportCase>& export_cases()
{
    // Built once, on the first call. The rows and the names of the parameterised tests hold these
    // cases for the whole run.
    static const std::vector<ExportCase> cases{
        {"SansBasic", "DejaVuSans.ttf", {"12", "256"},
         "Hello, World!\n{glyphkiln} & gkf: 42% (\"quoted\"), [x]; #1?\n"
         "The quick brown fox jumps over the lazy dog.", {}, {}},
        {"SerifBoldBasic", "DejaVuSerif-Bold.ttf", {"48", "1024"},
         "Bold & Serif!\n@home ~/path_to|x <=> y^2", {}, {}},
        {"SansExtended", "DejaVuSans.ttf", {"12", "512", "-ext-charset"},
         "D\u00e9j\u00e0 vu? \u00a1S\u00ed, se\u00f1or!\n"
         "\u00c6r\u00f8sk\u00f8bing \u00ab\u00d7\u00f7\u00bb \u00a35 \u00a7\u00b6\n"
         "\u00c7a va, \u00d1and\u00fa? \u00fe\u00f0\u00df \u00bf\u00c5\u00ff", {}, {}},
        {"MonoItalicExtended", "DejaVuSansMono.ttf", {"20", "512", "-ext-charset", "-i"},
         "na\u00efve caf\u00e9 \u00b0C\n<tag attr='x'/> = 3\u00bd", {}, {}},
        {"SerifSolidBoldUnderlined", "DejaVuSerif.ttf", {"16", "256", "-solid", "-b", "-u"},
         "Solid, underlined: ok.\nAll glyphs * 2 / 3", {}, {}},
        // Kerned by the font the file was made from: text full of its pairs.
        // A line ends on a pair without kerning ("a!"): Phaser carries the
        // last pair's amount into the next line (browser_export_test.cpp).
        {"SansKerned", "DejaVuSans.ttf", {"12", "256"},
         "AVATAR To Ty LT r. Wa!\nYo, P. F. \"Vowel\" 'yes' Tr AWAY", kerned_by("DejaVuSans.ttf"),
         kerned_by("DejaVuSans.ttf")},
        {"SerifBoldKernedExtended", "DejaVuSerif.ttf", {"32", "1024", "-ext-charset", "-b"},
         "AVATAR To Ty LT r. Wa!\n\u00c0V \u00ddo T\u00f6 \u00abV\u00e9\u00bb F. P\u00e5",
         kerned_by("DejaVuSerif.ttf"), kerned_by("DejaVuSerif.ttf")},
    };
    return cases;
}

std::vector<EngineRow> engine_rows(const std::vector<EngineVariant>& variants)
{
    // The rows go variant by variant, with every case in each: one variant and seven cases make
    // seven rows.
    std::vector<EngineRow> rows;
    for (const EngineVariant& variant : variants) {
        for (const ExportCase& tested : export_cases()) {
            rows.emplace_back(variant, tested);
        }
    }
    return rows;
}

std::string EngineRowName::operator()(const testing::TestParamInfo<EngineRow>& row) const
{
    // Gives names like "AllegroXml_SansBasic". These names stay unique only as long as the variant
    // names and the case names do.
    return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
}

// Lets gtest print a row by its two names rather than as the raw bytes of the tuple.
void PrintTo(const EngineRow& row, std::ostream* stream)
{
    *stream << std::get<0>(row).name << ' ' << std::get<1>(row).name;
}

ProcessResult run_in_sandbox(const std::string& folder, unsigned seconds,
                             const std::vector<std::string>& environment,
                             const std::string& program, const std::vector<std::string>& arguments)
{
    // Home, caches and temporary files (Mesa's shader cache, a browser's
    // profile and crash folders, an engine's save folder) go to the case's
    // folder, so that nothing stays behind.
    const std::string home = folder + "/home";
    const std::string temporary = folder + "/tmp";
    mkdir(home.c_str(), 0755);
    mkdir(temporary.c_str(), 0755);
    // The sandbox's own entries come first and the caller's `environment` after them; then come
    // GLYPHKILN_TIMEOUT with `seconds`, then `program` and its arguments.
    std::vector<std::string> command{"HOME=" + home, "TMPDIR=" + temporary,
                                     "XDG_DATA_HOME=" + home + "/data",
                                     "XDG_CACHE_HOME=" + home + "/cache",
                                     "XDG_CONFIG_HOME=" + home + "/config"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {GLYPHKILN_TIMEOUT, std::to_string(seconds), program});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run_process(GLYPHKILN_ENV, command);
}

EngineDrawing run_driver(const RunFolder& run, const PreparedExport& prepared, unsigned seconds,
                         const std::vector<std::string>& environment, const std::string& program,
                         std::vector<std::string> leading_arguments)
{
    // The driver's canvas takes the reference's width and height, so the canvas size checked later
    // depends on these two arguments.
    const std::vector<std::string> arguments =
        joined(std::move(leading_arguments),
               {prepared.descriptor, prepared.text_file, std::to_string(prepared.reference.width),
                std::to_string(prepared.reference.height), prepared.engine_folder});
    // Drivers write canvas.png and metrics.txt into the engine folder, beside the descriptor and
    // text.txt.
    return EngineDrawing{run_in_sandbox(run.path(), seconds, environment, program, arguments),
                         prepared.engine_folder};
}

void expect_drawn_as_rendered(const EngineRow& row, const DrawWithEngine& draw)
{
    const auto& [variant, tested] = row;
    const RunFolder run(tested.font);
    PreparedExport prepared;
    // An ASSERT inside prepare_export only returns from that function; this stops the row as well.
    ASSERT_NO_FATAL_FAILURE(prepare_export(variant, tested, run, prepared));
    const auto [driver, output_folder] = draw(run, prepared);

    ASSERT_EQ(driver.exit_status, 0) << "stdout:\n" << driver.stdout_text << "stderr:\n" << driver.stderr_text;
    DecodedPng drawn;
    // Read with four channels, so pixel `index` starts at byte 4 × index of the drawn image and at
    // byte index of the grey reference.
    ASSERT_TRUE(read_png(output_folder + "/canvas.png", 4, drawn)) << driver.stderr_text;
    const DecodedPng& reference = prepared.reference;
    ASSERT_EQ(drawn.width, reference.width);
    ASSERT_EQ(drawn.height, reference.height);

    // Counted over the whole canvas and reported once, with the first pixel
    // of each kind, rather than one failure a pixel.
    int inked = 0;
    int ink_mismatches = 0;
    int beyond_tolerance = 0;
    int largest_difference = 0;
    std::string first_ink_mismatch;
    std::string first_beyond;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            // Row-major. One index serves both images because their sizes were checked to be equal
            // above.
            const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn.width) +
                                      static_cast<std::size_t>(x);
            const int level = reference.pixels[index];
            const std::uint8_t* pixel = drawn.pixels.data() + 4 * index;
            const std::string where = std::to_string(x) + ", " + std::to_string(y) + ": drawn " +
                                      std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) +
                                      " " + std::to_string(pixel[2]) + " " + std::to_string(pixel[3]) +
                                      ", rendered " + std::to_string(level);
            inked += level > 0;
            // A pixel differs in ink when it is not opaque, or when any channel's inked-or-not
            // state differs from the reference's: drawn 0, 0, 3, 255 over a level of 0 differs.
            bool ink_differs = pixel[3] != 255;
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel) {
                ink_differs = ink_differs || (pixel[channel] > 0) != (level > 0);
                // The largest gap over red, green and blue: drawn 250, 250, 250 over a level of
                // 255 gives 5, which fails a tolerance of 0.
                difference = std::max(difference, std::abs(pixel[channel] - level));
            }
            // The post-increment means the location is recorded only when the first mismatch is
            // met.
            if (ink_differs && ink_mismatches++ == 0) {
                first_ink_mismatch = where;
            }
            if (difference > variant.level_tolerance && beyond_tolerance++ == 0) {
                first_beyond = where;
            }
            largest_difference = std::max(largest_difference, difference);
        }
    }
    // Without ink in the reference, two blank images would pass every other check.
    EXPECT_GT(inked, 0) << "the reference is not empty";
    EXPECT_EQ(ink_mismatches, 0) << "pixels inked in one image only, or not opaque; the first at "
                                 << first_ink_mismatch;
    EXPECT_EQ(beyond_tolerance, 0) << "levels more than " << variant.level_tolerance
                                   << " from the reference's (largest difference "
                                   << largest_difference << "); the first at " << first_beyond;

    // The whole file must match byte for byte, newlines and line order included.
    EXPECT_EQ(read_text_file(output_folder + "/metrics.txt"), prepared.metrics);
}
