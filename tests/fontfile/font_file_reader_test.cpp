// The font file reader: files written by real runs read back to what the
// font and the atlas hold, every kind of corrupt file refused with its line,
// and glyph placement matching where the atlas renderer put each glyph.
#include "fontfile/font_file_reader.h"

#include "atlas/atlas.h"
#include "atlas/character_measure.h"
#include "tests/support/conversion_case.h"
#include "tests/support/font_session.h"
#include "tests/support/run_folder.h"
#include "tests/support/sample_font_file.h"
#include "tests/support/surface_pixels.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// ---- Round trip on real fonts ----

class ReaderRoundTrip : public testing::TestWithParam<ConversionCase> {};

// Each case converts a real font with the tool in a fresh run folder and reads the written file
// back. It then checks the result field by field against the same font opened separately and its
// atlas rendered again.
TEST_P(ReaderRoundTrip, ReadsBackFontAndAtlas)
{
    const ConversionCase& tested = GetParam();
    const bool extended = has_switch(tested, "-ext-charset");
    const RunFolder run(tested.font_name);
    // A nonzero exit means no file worth reading was written, so the test stops here.
    ASSERT_EQ(run.run(arguments_of(tested)).exit_status, 0);

    glyphkiln::FontFileContents font;
    std::string error;
    ASSERT_TRUE(glyphkiln::read_font_file(run.gkf(), font, error)) << error;

    const FontSession session(test_font(tested.font_name), tested.point_size, tested.style);
    TTF_Font* const ttf = session.font();
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(font.character_set, extended ? 1 : 0);
    EXPECT_EQ(font.first_code, 32);
    EXPECT_EQ(font.last_code, extended ? 255 : 127);
    EXPECT_EQ(font.point_size, tested.point_size);
    EXPECT_EQ(font.style, TTF_GetFontStyle(ttf));   // a bold face reports bold by itself
    EXPECT_EQ(font.height, TTF_FontHeight(ttf));
    EXPECT_EQ(font.ascent, TTF_FontAscent(ttf));
    EXPECT_EQ(font.descent, TTF_FontDescent(ttf));
    EXPECT_EQ(font.line_skip, TTF_FontLineSkip(ttf));
    EXPECT_EQ(font.texture_size, tested.texture_size);
    // The basic set's 96 codes fill only six rows of 16 cells, so its texture is half the size in
    // height.
    EXPECT_EQ(font.texture_height, extended ? tested.texture_size : tested.texture_size / 2);

    const SurfaceHandle atlas =
        render_atlas(ttf, tested.texture_size, has_switch(tested, "-solid"), extended);
    ASSERT_TRUE(atlas);
    // Every decoded pixel must match the re-rendered atlas, which checks the run decoding across a
    // whole texture.
    EXPECT_TRUE(plane_is_atlas_red(font.pixels, atlas.get()));

    // Every glyph's placement is the renderer's destination, clipped to the texture.
    for (int code = font.first_code; code <= font.last_code; ++code) {
        // The widths table starts at code 32, so code c sits at index c − 32.
        ASSERT_EQ(font.widths[static_cast<std::size_t>(code - 32)], measure_character(ttf, code).width)
            << "width of code " << code;
        // The renderer's box for this code can reach past the texture's edges, so the expected
        // placement is derived from it by clipping.
        const SDL_Rect box = glyph_rect(ttf, code, tested.texture_size);
        glyphkiln::GlyphPlacement glyph;
        ASSERT_TRUE(glyphkiln::glyph_placement(font, code, glyph));
        EXPECT_EQ(glyph.advance, box.w) << "code " << code;
        // The left and top edges clip at 0, and the right and bottom edges clip at the atlas size.
        // The offsets are how much of the box was cut off on its left and top.
        const int left = std::max<int>(box.x, 0);
        const int top = std::max<int>(box.y, 0);
        EXPECT_EQ(glyph.x, left) << "code " << code;
        EXPECT_EQ(glyph.y, top) << "code " << code;
        EXPECT_EQ(glyph.x + glyph.width, std::min(box.x + box.w, atlas->w)) << "code " << code;
        EXPECT_EQ(glyph.y + glyph.height, std::min(box.y + box.h, atlas->h)) << "code " << code;
        EXPECT_EQ(glyph.offset_x, left - box.x) << "code " << code;
        EXPECT_EQ(glyph.offset_y, top - box.y) << "code " << code;
    }
}

// The five cases use each allowed texture size from 128 to 2048 once. They mix both character
// sets, solid and non-solid rendering, and style switches.
INSTANTIATE_TEST_SUITE_P(
    DejaVu, ReaderRoundTrip,
    testing::Values(ConversionCase{12, 256, {}, 0},
                    ConversionCase{9, 128, {"-solid", "-i"}, 2, "DejaVuSerif.ttf"},
                    ConversionCase{20, 512, {"-b", "-u", "-ext-charset"}, 5, "DejaVuSansMono.ttf"},
                    ConversionCase{40, 1024, {"-ext-charset"}, 0, "DejaVuSerif-Bold.ttf"},
                    ConversionCase{100, 2048, {"-solid", "-ext-charset"}, 0}),
    ByRowName());

// ---- Corrupt files ----

void store_le32(std::vector<std::uint8_t>& file, std::size_t offset, std::uint32_t value)
{
    // The value is written over existing bytes, least significant byte first: 0x01020304 becomes
    // 04 03 02 01.
    for (std::size_t index = 0; index < 4; ++index) {
        file[offset + index] = static_cast<std::uint8_t>(value >> (8 * index));
    }
}

// Returning "accepted" for a successful read lets every case be checked by comparing one string.
std::string read_error(const std::vector<std::uint8_t>& bytes)
{
    glyphkiln::FontFileContents font;
    std::string error;
    // A copy of exactly the bytes given, so that a read past them is caught
    // by AddressSanitizer.
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[std::max<std::size_t>(bytes.size(), 1)]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    if (glyphkiln::read_font_file(exact.get(), bytes.size(), font, error)) {
        return "accepted";
    }
    return error;
}

void append_le32(std::vector<std::uint8_t>& file, std::uint32_t value)
{
    // Like store_le32, but this appends the bytes to the end of the file.
    for (int index = 0; index < 4; ++index) {
        file.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

// A file whose every pixel is a run of its own, levels 0 and 255 in turn:
// the longest run data a texture allows, twice its pixel count. Its widths
// are all 7; the rest of its header is the sample file's.
std::vector<std::uint8_t> alternating_texel_file(bool extended, std::uint32_t texture_size)
{
    // A basic texture has T × T/2 pixels and an extended one T × T.
    const std::uint32_t pixels = texture_size * (extended ? texture_size : texture_size / 2);
    // The header fields are: character set, constant 1, point size 12, style 0, height 15, ascent
    // 12, descent 253 (that is −3) and line skip 16.
    std::vector<std::uint8_t> file = {'G', 'K', 'F', ' ', static_cast<std::uint8_t>(extended ? 1 : 0), 1, 12, 0, 15, 12, 253, 16};
    file.resize(file.size() + (extended ? 224 : 96), 7);
    append_le32(file, texture_size);
    // Each run takes two bytes, so the data length is twice the run count.
    append_le32(file, 2 * pixels);
    for (std::uint32_t pixel = 0; pixel < pixels; ++pixel) {
        // Each pair is a count followed by a level. A count of 1 makes every pixel its own run,
        // and the level alternates with the pixel's parity.
        file.push_back(1);
        file.push_back(pixel % 2 == 0 ? 0 : 255);
    }
    return file;
}

// The sample file is a basic-set file with T = 128. Its widths are index % 13, and its 66 bytes of
// run data expand to 600 pixels of level 200 followed by zeros.
TEST(FontFileReader, ValidFileDecodesToItsFields)
{
    const std::vector<std::uint8_t> bytes = sample_font_file();
    glyphkiln::FontFileContents font;
    std::string error;
    ASSERT_TRUE(glyphkiln::read_font_file(bytes.data(), bytes.size(), font, error)) << error;
    EXPECT_EQ(font.character_set, 0);
    EXPECT_EQ(font.first_code, 32);
    EXPECT_EQ(font.last_code, 127);
    EXPECT_EQ(font.point_size, 12);
    EXPECT_EQ(font.style, 0);
    EXPECT_EQ(font.height, 15);
    EXPECT_EQ(font.ascent, 12);
    EXPECT_EQ(font.descent, -3);
    EXPECT_EQ(font.line_skip, 16);
    ASSERT_EQ(font.widths.size(), 96u);
    for (std::size_t index = 0; index < 96; ++index) {
        EXPECT_EQ(font.widths[index], index % 13) << "width of code " << 32 + index;
    }
    EXPECT_EQ(font.texture_size, 128);
    EXPECT_EQ(font.texture_height, 64);
    EXPECT_EQ(font.data_length, 66u);
    ASSERT_EQ(font.pixels.size(), 8192u);
    EXPECT_EQ(std::count(font.pixels.begin(), font.pixels.begin() + 600, 200), 600);
    EXPECT_EQ(std::count(font.pixels.begin() + 600, font.pixels.end(), 0), 8192 - 600);
}

// The descent byte is two's complement: below 128 it is the value itself,
// from 128 up that value less 256.
TEST(FontFileReader, DescentByteIsSigned)
{
    const struct {
        std::uint8_t stored;
        int descent;
    } cases[] = {{0, 0}, {127, 127}, {128, -128}, {253, -3}, {255, -1}};
    for (const auto& tested : cases) {
        std::vector<std::uint8_t> bytes = sample_font_file();
        // Byte 10 is the descent in the header.
        bytes[10] = tested.stored;
        glyphkiln::FontFileContents font;
        std::string error;
        ASSERT_TRUE(glyphkiln::read_font_file(bytes.data(), bytes.size(), font, error)) << error;
        EXPECT_EQ(font.descent, tested.descent) << "byte " << int{tested.stored};
    }
}

// Run data of exactly twice the pixel count is the longest allowed, and valid.
TEST(FontFileReader, OneRunPerPixelIsAccepted)
{
    const std::vector<std::uint8_t> bytes = alternating_texel_file(false, 128);
    // 116 bytes of prefix plus 2 × 8192 bytes of runs.
    ASSERT_EQ(bytes.size(), 116u + 16384u);
    glyphkiln::FontFileContents font;
    std::string error;
    ASSERT_TRUE(glyphkiln::read_font_file(bytes.data(), bytes.size(), font, error)) << error;
    EXPECT_EQ(font.data_length, 16384u);
    ASSERT_EQ(font.pixels.size(), 8192u);
    EXPECT_EQ(font.pixels[0], 0);
    EXPECT_EQ(font.pixels[1], 255);
    // Pixel 8191 is odd, so its level is 255.
    EXPECT_EQ(font.pixels[8191], 255);
}

// The largest file the format allows (extended set, T = 2048, one run per
// pixel: 244 + 2 × 4,194,304 bytes) is read, from memory and from disk; one
// byte more is refused, also from disk, where the reader stops reading just
// past the largest size.
TEST(FontFileReader, LargestFileIsReadAndOneByteMoreRefused)
{
    const TempDir folder;
    std::vector<std::uint8_t> bytes = alternating_texel_file(true, 2048);
    // 244 + 2 × 2048 × 2048 = 8388852.
    ASSERT_EQ(bytes.size(), 8388852u);
    // Offset 8388852 is the first byte after the run data, since 244 + 8388608 = 8388852.
    const std::string too_long = "unexpected bytes at offset 8388852, after the 8388608 bytes of run data";
    glyphkiln::FontFileContents font;
    std::string error;

    EXPECT_EQ(read_error(bytes), "accepted");
    ASSERT_TRUE(write_binary_file(folder.file("largest.gkf"), bytes));
    EXPECT_TRUE(glyphkiln::read_font_file(folder.file("largest.gkf"), font, error)) << error;
    EXPECT_EQ(font.pixels.size(), 4194304u);

    bytes.push_back(0);
    EXPECT_EQ(read_error(bytes), too_long);
    ASSERT_TRUE(write_binary_file(folder.file("longer.gkf"), bytes));
    // Read from disk, the one extra byte is reported at the same offset and with the same text as
    // when read from memory.
    EXPECT_FALSE(glyphkiln::read_font_file(folder.file("longer.gkf"), font, error));
    EXPECT_EQ(error, too_long);
}

// Each way a file can break the format, applied to the 182-byte sample file
// (basic set, T = 128, L = 66: 33 pairs), and the line that refuses it.
TEST(FontFileReader, CorruptFilesAreRefusedWithTheFieldAndOffset)
{
    using Bytes = std::vector<std::uint8_t>;
    // Each message names the field, its offset, and where it should end against the file length.
    // "Extended set on a basic file" shows the set byte decides the width table's length (224
    // widths end at 236). "Data length past the end" ends at 116 + 68 = 184, and 64 leaves bytes
    // 180 and 181 over. Offset 126 is the count of the sixth pair. Offset 180 is the last pair's
    // count, and one more pixel there gives 8193. Lowering the first count leaves 8191 pixels. A
    // texture size of 256 needs 256 × 128 = 32768 pixels.
    const struct {
        const char* name;
        void (*corrupt)(Bytes& file);
        const char* error;
    } cases[] = {
        {"empty", [](Bytes& file) { file.clear(); },
         "header at offset 0 is cut short: it ends at byte 12, the file has 0"},
        {"cut in the magic", [](Bytes& file) { file.resize(3); },
         "header at offset 0 is cut short: it ends at byte 12, the file has 3"},
        {"cut before the line skip", [](Bytes& file) { file.resize(11); },
         "header at offset 0 is cut short: it ends at byte 12, the file has 11"},
        {"cut after the header", [](Bytes& file) { file.resize(12); },
         "width table at offset 12 is cut short: it ends at byte 108, the file has 12"},
        {"cut in the width table", [](Bytes& file) { file.resize(107); },
         "width table at offset 12 is cut short: it ends at byte 108, the file has 107"},
        {"cut after the width table", [](Bytes& file) { file.resize(108); },
         "texture size at offset 108 is cut short: it ends at byte 112, the file has 108"},
        {"cut in the texture size", [](Bytes& file) { file.resize(111); },
         "texture size at offset 108 is cut short: it ends at byte 112, the file has 111"},
        {"cut after the texture size", [](Bytes& file) { file.resize(112); },
         "data length at offset 112 is cut short: it ends at byte 116, the file has 112"},
        {"cut after the data length", [](Bytes& file) { file.resize(116); },
         "run data at offset 116 is cut short: it ends at byte 182, the file has 116"},
        {"cut in the last pair", [](Bytes& file) { file.resize(181); },
         "run data at offset 116 is cut short: it ends at byte 182, the file has 181"},
        {"wrong magic", [](Bytes& file) { file[3] = 'X'; }, "magic at offset 0 is not \"GKF \""},
        {"character set 2", [](Bytes& file) { file[4] = 2; },
         "character set at offset 4 is 2, not 0 or 1"},
        {"extended set on a basic file", [](Bytes& file) { file[4] = 1; },
         "width table at offset 12 is cut short: it ends at byte 236, the file has 182"},
        {"constant 0", [](Bytes& file) { file[5] = 0; }, "constant byte at offset 5 is 0, not 1"},
        {"texture size 300", [](Bytes& file) { store_le32(file, 108, 300); },
         "texture size at offset 108 is 300, not a power of two from 128 to 2048"},
        {"texture size 64", [](Bytes& file) { store_le32(file, 108, 64); },
         "texture size at offset 108 is 64, not a power of two from 128 to 2048"},
        {"texture size 4096", [](Bytes& file) { store_le32(file, 108, 4096); },
         "texture size at offset 108 is 4096, not a power of two from 128 to 2048"},
        {"huge texture size and data length",
         [](Bytes& file) {
             // The error names the texture size rather than the data length, so the size is
             // refused before the length is checked.
             store_le32(file, 108, 0x80000000u);
             store_le32(file, 112, 0xFFFFFFFEu);
         },
         "texture size at offset 108 is 2147483648, not a power of two from 128 to 2048"},
        {"odd data length", [](Bytes& file) { store_le32(file, 112, 65); },
         "data length at offset 112 is 65, an odd number"},
        {"data length above 2 × P", [](Bytes& file) { store_le32(file, 112, 16386); },
         "data length at offset 112 is 16386, above twice the texture's 8192 pixels"},
        {"huge data length", [](Bytes& file) { store_le32(file, 112, 0xFFFFFFFEu); },
         "data length at offset 112 is 4294967294, above twice the texture's 8192 pixels"},
        {"data length past the end", [](Bytes& file) { store_le32(file, 112, 68); },
         "run data at offset 116 is cut short: it ends at byte 184, the file has 182"},
        {"data length short of the end", [](Bytes& file) { store_le32(file, 112, 64); },
         "unexpected bytes at offset 180, after the 64 bytes of run data"},
        {"a trailing byte", [](Bytes& file) { file.push_back(0); },
         "unexpected bytes at offset 182, after the 66 bytes of run data"},
        {"a count of 0", [](Bytes& file) { file[126] = 0; }, "pixel run at offset 126 has count 0"},
        {"an over-long last run", [](Bytes& file) { ++file[180]; },
         "pixel run at offset 180 expands past the texture's 8192 pixels"},
        {"a run too short", [](Bytes& file) { --file[116]; },
         "run data at offset 116 expands to 8191 pixels, the texture has 8192"},
        {"a larger texture than the runs fill", [](Bytes& file) { store_le32(file, 108, 256); },
         "run data at offset 116 expands to 8192 pixels, the texture has 32768"},
    };
    // Every offset in the cases assumes the sample file is 182 bytes long: 116 of prefix and 66 of
    // runs.
    ASSERT_EQ(sample_font_file().size(), 182u);
    for (const auto& tested : cases) {
        Bytes file = sample_font_file();
        tested.corrupt(file);
        // Each case starts again from a fresh copy, so each error comes from exactly one
        // corruption.
        EXPECT_EQ(read_error(file), tested.error) << tested.name;
    }
}

TEST(FontFileReader, FilesOnDiskAreReadOrRefusedWithTheReason)
{
    const TempDir folder;
    const std::vector<std::uint8_t> valid = sample_font_file();
    const std::string valid_path = folder.file("valid.gkf");
    ASSERT_TRUE(write_binary_file(valid_path, valid));
    // Far longer than any font file; sparse, so it costs no disk.
    const std::string huge_path = folder.file("huge.gkf");
    {
        // The valid bytes come first, then ftruncate extends the file with zeros to 2^32 bytes.
        const int descriptor = open(huge_path.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(write(descriptor, valid.data(), valid.size()), static_cast<ssize_t>(valid.size()));
        ASSERT_EQ(ftruncate(descriptor, 1L << 32), 0);
        close(descriptor);
    }

    glyphkiln::FontFileContents font;
    std::string error;
    EXPECT_TRUE(glyphkiln::read_font_file(valid_path, font, error)) << error;
    EXPECT_FALSE(glyphkiln::read_font_file(folder.file("missing.gkf"), font, error));
    // The message joins a fixed prefix to the system's text for the failed open.
    EXPECT_EQ(error, "cannot open the file: No such file or directory");
    // A folder opens without error, so the failure appears at the read, with "Is a directory".
    EXPECT_FALSE(glyphkiln::read_font_file(folder.path(), font, error));
    EXPECT_EQ(error, "cannot read the file: Is a directory");
    EXPECT_FALSE(glyphkiln::read_font_file(huge_path, font, error));
    // The error gives offset 182, the first byte after the valid file's run data, so the reader
    // refuses the file without reading through its four gigabytes.
    EXPECT_EQ(error, "unexpected bytes at offset 182, after the 66 bytes of run data");
}

// A box inside the texture is the whole placement, centred in its cell by
// hand: column × T/16 + T/32 − width/2, cell row × T/16 + T/32 − height/2.
TEST(GlyphPlacement, BoxInsideTheTextureIsPlacedWhole)
{
    const struct {
        const char* name;
        int texture_size;
        bool extended;
        int code;
        int width;
        int height;
        int x;
        int y;
    } cases[] = {
        {"A at 256", 256, false, 'A', 9, 15, 20, 33},              // 16 + 8 − 4, 32 + 8 − 7
        {"code 255 at 2048", 2048, true, 255, 30, 40, 1969, 1708},  // 1920 + 64 − 15, 1664 + 64 − 20
    };
    for (const auto& tested : cases) {
        glyphkiln::FontFileContents font;
        font.character_set = tested.extended ? 1 : 0;
        // Only the fields the placement uses are set. Each glyph's box is its width from the table
        // by the font's height.
        font.last_code = tested.extended ? 255 : 127;
        font.texture_size = tested.texture_size;
        font.texture_height = tested.extended ? tested.texture_size : tested.texture_size / 2;
        font.height = tested.height;
        // Every other width is 1, so only the tested code's entry matters.
        font.widths.assign(tested.extended ? 224 : 96, 1);
        font.widths[static_cast<std::size_t>(tested.code - 32)] =
            static_cast<std::uint8_t>(tested.width);
        glyphkiln::GlyphPlacement glyph;
        ASSERT_TRUE(glyphkiln::glyph_placement(font, tested.code, glyph)) << tested.name;
        // A box fully inside the texture keeps zero offsets, and its advance equals its width.
        EXPECT_EQ(std::vector<int>({glyph.x, glyph.y, glyph.width, glyph.height, glyph.offset_x,
                                    glyph.offset_y, glyph.advance}),
                  std::vector<int>({tested.x, tested.y, tested.width, tested.height, 0, 0,
                                    tested.width}))
            << tested.name;
    }
}

// Boxes reaching past the texture's edges keep their inside part, with the
// offset of that part within the box; codes outside the set have no place.
TEST(GlyphPlacement, ClipsBoxesToTheTextureAndRefusesCodesOutsideTheSet)
{
    glyphkiln::FontFileContents font;
    // At T = 128 each cell is 128 / 16 = 8 pixels, and a code's column is (code − 32) % 16 and its
    // row (code − 32) / 16.
    font.texture_size = 128;   // cells of 8 pixels
    font.texture_height = 64;
    font.widths.assign(96, 6);
    font.widths[15] = 13;      // code 47: last column
    font.widths[16] = 20;      // code 48: first column of the second row
    font.widths[95] = 11;      // code 127: bottom row, last column
    font.pixels.assign(128 * 64, 0);

    // For code 48, index 16 is column 0, row 1: x = 4 − 20/2 = −6 and y = 8 + 4 − 6 = 6. Cutting
    // the 6 pixels left of 0 leaves width 14 and offset_x 6. For code 127, column 15, row 5: x =
    // 120 + 4 − 5 = 119 and y = 40 + 4 − 50 = −6. The box's height of 100 is clipped to the 64
    // rows, and its width of 11 to 9.
    const struct {
        int code;
        int height;
        glyphkiln::GlyphPlacement expected;   // x, y, width, height, offset_x, offset_y, advance
    } cases[] = {
        {32, 12, {1, 0, 6, 10, 0, 2, 6}},        // box at (1, −2): clipped at the top
        {47, 12, {118, 0, 10, 10, 0, 2, 13}},    // box at (118, −2): past the right edge too
        {48, 12, {0, 6, 14, 12, 6, 0, 20}},      // box at (−6, 6): clipped at the left
        {127, 100, {119, 0, 9, 64, 0, 6, 11}},   // box at (119, −6), 100 tall: past three edges
        {33, 0, {0, 0, 0, 0, 0, 0, 6}},          // an empty box: nothing to draw, still an advance
    };
    for (const auto& tested : cases) {
        // The font height is changed per case because each box is as tall as the font's height.
        font.height = tested.height;
        glyphkiln::GlyphPlacement glyph;
        ASSERT_TRUE(glyphkiln::glyph_placement(font, tested.code, glyph)) << tested.code;
        const glyphkiln::GlyphPlacement& expected = tested.expected;
        EXPECT_EQ(std::vector<int>({glyph.x, glyph.y, glyph.width, glyph.height, glyph.offset_x,
                                    glyph.offset_y, glyph.advance}),
                  std::vector<int>({expected.x, expected.y, expected.width, expected.height,
                                    expected.offset_x, expected.offset_y, expected.advance}))
            << "code " << tested.code;
    }

    // Codes 31 and 128 fall just outside 32..127. A refused code must leave the placement as it
    // was, which the preset advance of 99 shows.
    glyphkiln::GlyphPlacement untouched;
    untouched.advance = 99;
    EXPECT_FALSE(glyphkiln::glyph_placement(font, 31, untouched));
    EXPECT_FALSE(glyphkiln::glyph_placement(font, 128, untouched));
    EXPECT_EQ(untouched.advance, 99);
}

}  // namespace
