// The consumer's program: finds its fonts through the paths glyphkiln_add_font
// gave its targets, reads them with glyphkiln::reader and checks what they
// hold against values worked out by hand. Prints every mismatch; exits 1 if
// there was one.
#include <glyphkiln/font_file_reader.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int failures = 0;

void expect(bool holds, const std::string& what)
{
    if (!holds) {
        std::printf("FAIL: %s\n", what.c_str());
        ++failures;
    }
}

void expect_equal(long long actual, long long expected, const std::string& what)
{
    expect(actual == expected,
           what + " is " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

void expect_same(const std::string& actual, const std::string& expected, const std::string& what)
{
    expect(actual == expected, what + " is \"" + actual + "\", expected \"" + expected + "\"");
}

std::vector<unsigned char> file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long long little_endian_32(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    if (bytes.size() < offset + 4) {
        return -1;
    }
    const std::uint32_t value = bytes[offset] | (bytes[offset + 1] << 8U) |
                                (bytes[offset + 2] << 16U) | (std::uint32_t{bytes[offset + 3]} << 24U);
    return static_cast<std::int32_t>(value);
}

bool load(const std::string& path, glyphkiln::FontFileContents& font)
{
    std::string error;
    const bool loaded = glyphkiln::read_font_file(path, font, error);
    expect(loaded, path + " does not read: " + error);
    return loaded;
}

void expect_placement(const glyphkiln::FontFileContents& font, int code, int x, int y, int width,
                      int height, const std::string& what)
{
    glyphkiln::GlyphPlacement glyph;
    if (!glyphkiln::glyph_placement(font, code, glyph)) {
        expect(false, what + ": no placement for code " + std::to_string(code));
        return;
    }
    expect_equal(glyph.x, x, what + " x");
    expect_equal(glyph.y, y, what + " y");
    expect_equal(glyph.width, width, what + " width");
    expect_equal(glyph.height, height, what + " height");
    expect_equal(glyph.offset_x, 0, what + " offset_x");
    expect_equal(glyph.offset_y, 0, what + " offset_y");
    expect_equal(glyph.advance, width, what + " advance");
}

}  // namespace

int main()
{
    const std::string build_dir = BUILD_DIR;
    // The target properties: absolute paths of the outputs asked for, and
    // nothing for those not asked for.
    expect_same(SANS_12_GKF, build_dir + "/sans_12.gkf", "GLYPHKILN_GKF of sans_12");
    expect_same(SANS_12_BMP, build_dir + "/sans_12.bmp", "GLYPHKILN_BMP of sans_12");
    expect_same(SANS_24_GKF, build_dir + "/sans_24.gkf", "GLYPHKILN_GKF of sans_24");
    expect_same(SANS_24_BMP, "", "GLYPHKILN_BMP of sans_24");
    expect_same(SANS_12_FNT, build_dir + "/sans_12.json", "GLYPHKILN_FNT of sans_12");
    expect_same(SANS_24_FNT, build_dir + "/sans_24.fnt", "GLYPHKILN_FNT of sans_24");
    expect_same(SERIF_BOLD_GKF, build_dir + "/fonts/serif_bold.gkf", "GLYPHKILN_GKF of serif_bold");
    expect_same(SERIF_BOLD_FNT, build_dir + "/fonts/serif_bold.fnt", "GLYPHKILN_FNT of serif_bold");

    // DejaVu Sans at 12 points opens at 15 pixels: boxes 18 pixels tall, and
    // every digit 10 wide. '0' (code 48) is in column 0 of cell row 1, whose
    // 16-pixel cell has its centre at (8, 24): the 10 × 18 box starts at
    // (8 - 5, 24 - 9).
    glyphkiln::FontFileContents sans_12;
    if (load(SANS_12_GKF, sans_12)) {
        expect_equal(sans_12.point_size, 12, "sans_12 point size");
        expect_equal(sans_12.character_set, 0, "sans_12 character set");
        expect_equal(sans_12.style, 0, "sans_12 style");
        expect_equal(sans_12.texture_size, 256, "sans_12 texture width");
        expect_equal(sans_12.texture_height, 128, "sans_12 texture height");
        expect_equal(sans_12.height, 18, "sans_12 height");
        expect_equal(sans_12.line_skip, 18, "sans_12 line skip");
        expect_placement(sans_12, '0', 3, 15, 10, 18, "sans_12 '0'");
    }

    // The same font file converted again at another size, into its own file.
    glyphkiln::FontFileContents sans_24;
    if (load(SANS_24_GKF, sans_24)) {
        expect_equal(sans_24.point_size, 24, "sans_24 point size");
        expect_equal(sans_24.texture_size, 512, "sans_24 texture width");
        expect_equal(sans_24.texture_height, 256, "sans_24 texture height");
        expect(sans_24.height > sans_12.height, "sans_24 is no taller than sans_12");
    }

    // Bold, all of codes 32 to 255: 'é' (233) is character 201, in column 9
    // of cell row 12; the 32-pixel cells put that cell's centre at
    // (9 × 32 + 16, 12 × 32 + 16).
    glyphkiln::FontFileContents serif;
    if (load(SERIF_BOLD_GKF, serif)) {
        expect_equal(serif.character_set, 1, "serif_bold character set");
        expect_equal(serif.last_code, 255, "serif_bold last code");
        expect_equal(serif.style, glyphkiln::style_bold, "serif_bold style");
        expect_equal(serif.point_size, 20, "serif_bold point size");
        expect_equal(serif.texture_height, 512, "serif_bold texture height");
        const int width = serif.widths.at(233 - 32);
        expect(width > 0 && width <= 32 && serif.height <= 32, "serif_bold 'é' does not fit its cell");
        expect_placement(serif, 233, 304 - width / 2, 400 - serif.height / 2, width, serif.height,
                         "serif_bold 'é'");
    }

    // The image: a 24-bit BMP of the 256 × 128 atlas.
    const std::vector<unsigned char> bmp = file_bytes(SANS_12_BMP);
    expect(bmp.size() > 54 && bmp[0] == 'B' && bmp[1] == 'M', "sans_12.bmp is not a BMP image");
    expect_equal(little_endian_32(bmp, 18), 256, "sans_12.bmp width");
    expect_equal(little_endian_32(bmp, 22), 128, "sans_12.bmp height");

    // The BMFont export: the descriptor with a record for 'é', and its page.
    const std::vector<unsigned char> fnt = file_bytes(SERIF_BOLD_FNT);
    const std::string descriptor(fnt.begin(), fnt.end());
    expect(descriptor.rfind("info ", 0) == 0, "serif_bold.fnt does not start with an info line");
    expect(descriptor.find("\nchar id=233 ") != std::string::npos, "serif_bold.fnt has no char 233");
    // The other variants, as BMFONT_FORMAT asked.
    const std::vector<unsigned char> json = file_bytes(SANS_12_FNT);
    expect(std::string(json.begin(), json.end()).find("\"pages\": [\n    \"sans_12.png\"\n  ]") !=
               std::string::npos,
           "sans_12.json does not name its page sans_12.png");
    const std::vector<unsigned char> xml_bytes = file_bytes(SANS_24_FNT);
    const std::string xml(xml_bytes.begin(), xml_bytes.end());
    expect(xml.find("<page id=\"0\" file=\"sans_24.png\" />") != std::string::npos,
           "sans_24.fnt is not an XML descriptor naming sans_24.png");
    // KERNING: DejaVu Sans' pairs at 24 points, 31 pixels to its 2048 units:
    // A V −131 units (−1.98 pixels), T o −348 (−5.27).
    for (const char* pair : {"<kerning first=\"65\" second=\"86\" amount=\"-2\" />",
                             "<kerning first=\"84\" second=\"111\" amount=\"-5\" />"}) {
        expect(xml.find(pair) != std::string::npos, std::string("sans_24.fnt has no ") + pair);
    }
    expect(std::string(json.begin(), json.end()).find("\"kernings\": []") != std::string::npos,
           "sans_12.json, exported without KERNING, has kerning pairs");
    const std::vector<unsigned char> page = file_bytes(build_dir + "/fonts/serif_bold.png");
    const unsigned char png_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    expect(page.size() > 8 && std::equal(std::begin(png_signature), std::end(png_signature), page.begin()),
           "serif_bold.png is not a PNG image");

    if (failures == 0) {
        std::printf("font_check: the fonts hold what they should\n");
    }
    return failures == 0 ? 0 : 1;
}
