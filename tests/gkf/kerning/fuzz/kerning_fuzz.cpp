// libFuzzer target for the kerning path: any bytes taken as a source font,
// with the options the first two bytes pick, must be refused or give their
// kerning without a crash or a sanitizer report.
//
// Input: byte 0 picks the point size (1 to 48), byte 1 the file's style (bits
// 0 to 2) and character set (bit 4, the extended set); the rest is the font.
// The font file the kerning is asked for is made up of the font's own
// measures, as glyphkiln would store them, so that the font passes as the
// file's and its tables reach HarfBuzz.
#include "atlas/libraries.h"
#include "gkf/kerning/font_kerning.h"
#include "gkf/kerning/source_font.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The folder the fonts go to: kerning_fuzz_output/ in the working folder,
// kept from run to run; each font is removed once its kerning is known.
const std::string& font_path()
{
    static const std::string path = [] {
        const std::string folder = "kerning_fuzz_output";
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
            std::abort();
        }
        return folder + "/font.ttf";
    }();
    return path;
}

bool in_order(const KerningPair& left, const KerningPair& right)
{
    return left.first != right.first ? left.first < right.first : left.second < right.second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    glyphkiln::FontFileContents file;
    file.point_size = 1 + data[0] % 48;
    file.style = data[1] & 7;
    file.character_set = (data[1] & 16) != 0 ? 1 : 0;
    file.last_code = file.character_set != 0 ? 255 : 127;

    const std::string& path = font_path();
    {
        std::ofstream font(path, std::ios::binary | std::ios::trunc);
        font.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
        if (!font) {
            std::abort();
        }
    }

    {
        const TtfLibrary ttf;
        FontHandle font;
        std::string error;
        if (!open_source_font(path, file, font, error)) {
            unlink(path.c_str());
            return 0;
        }
        const glyphkiln::FontFileContents measures = measure_as_stored(font.get(), file);
        file.height = measures.height;
        file.ascent = measures.ascent;
        file.descent = measures.descent;
        file.line_skip = measures.line_skip;
        file.widths = measures.widths;
    }

    std::vector<KerningPair> pairs;
    std::string error;
    const bool found = font_kerning_pairs(path, "fuzz.gkf", file, pairs, error);
    unlink(path.c_str());
    // Measured twice alike, the font is its own file's: only HarfBuzz may refuse it.
    if (!found && error.find(" is not the font of ") != std::string::npos) {
        std::abort();
    }
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        const KerningPair& pair = pairs[index];
        if (pair.amount == 0 || pair.first < file.first_code || pair.first > file.last_code ||
            pair.second < file.first_code || pair.second > file.last_code ||
            (index > 0 && !in_order(pairs[index - 1], pair))) {
            std::abort();
        }
    }
    return 0;
}
