// Which glyphs of a crafted font are too large to render: DejaVu Sans at 16
// units per em (from 2048) opened at 15 pixels, 0.9375 pixels a unit, so that
// its glyphs, hundreds of units wide and tall, are hundreds of pixels.
#include "atlas/character_measure.h"
#include "atlas/font_safety.h"
#include "tests/support/crafted_font.h"
#include "tests/support/files.h"
#include "tests/support/font_session.h"
#include "tests/support/sample_font_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphSafety, GlyphsWhoseImageOrOutlineExceedsTheLargestSideAreLeftOut)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("crafted.ttf"),
                                  font_with_vertical_metrics(test_font(), 12, -4, 16)));
    const FontSession session(folder.file("crafted.ttf"), 12);
    ASSERT_NE(session.font(), nullptr);
    ASSERT_TRUE(font_can_be_rendered(session.font()));

    struct GlyphCase {
        char code;
        bool rendered;
        const char* why;
    };
    // Sizes in pixels, as SDL_ttf gives them for this font.
    const GlyphCase cases[] = {
        {'-', true, "an image 693 x 16, an outline 507 x 154"},
        {'.', true, "an image 610 x 16, an outline 199 x 238"},
        {'I', false, "an image 566 x 16, but an outline 190 x 1400"},
        {'|', false, "an image 647 x 473, but an outline 161 x 1920"},
        {'A', false, "an image 1313 pixels wide"},
        {'W', false, "an image 1898 pixels wide"},
    };
    for (const GlyphCase& tested : cases) {
        const CharacterSize size = measure_character(session.font(), tested.code);
        EXPECT_EQ(glyph_can_be_rendered(session.font(), tested.code, size), tested.rendered)
            << tested.code << ": " << tested.why;
    }
}

}  // namespace
