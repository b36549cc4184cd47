// The BMP image of real runs: the atlas itself, with the grid when asked for.
// (How its path is replaced or refused: tests/files/output_paths_test.cpp.)
#include "atlas/atlas.h"
#include "atlas/grid.h"
#include "tests/support/conversion_case.h"
#include "tests/support/font_session.h"
#include "tests/support/run_folder.h"
#include "tests/support/surface_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case is a point size, a texture size and switches, run through the built program.
class SavedImages : public testing::TestWithParam<ConversionCase> {};

// The image is the atlas itself, pixel for pixel, with the grid when asked for.
TEST_P(SavedImages, HoldTheAtlas)
{
    const ConversionCase& tested = GetParam();
    const bool solid = has_switch(tested, "-solid");
    const bool grid = has_switch(tested, "-grid");
    const bool extended = has_switch(tested, "-ext-charset");
    // -bmp is always added, so every case writes an image to compare.
    std::vector<std::string> arguments = arguments_of(tested);
    arguments.push_back("-bmp");
    const RunFolder run;
    const ProcessResult result = run.run(arguments);
    ASSERT_EQ(result.exit_status, 0) << result.stdout_text;
    EXPECT_EQ(result.stdout_text, "");

    // Reopens the test font in-process at the same point size, to render the atlas the run should
    // have saved.
    const FontSession session(test_font(), tested.point_size);
    const SurfaceHandle image(SDL_LoadBMP(run.bmp().c_str()));
    ASSERT_TRUE(image) << SDL_GetError();
    EXPECT_EQ(image->w, tested.texture_size);
    // The basic set fills half the texture's height, and the extended set fills all of it.
    EXPECT_EQ(image->h, extended ? tested.texture_size : tested.texture_size / 2);
    EXPECT_EQ(image->format->BitsPerPixel, 24);

    // The reference is rendered with the run's own solid and extended flags. The grid is drawn on
    // it afterwards, as on the saved image.
    const SurfaceHandle atlas = render_atlas(session.font(), tested.texture_size, solid, extended);
    ASSERT_TRUE(atlas);
    if (grid) {
        draw_grid(atlas.get());
    }
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            const Rgb colour = surface_rgb(image.get(), x, y);
            ASSERT_EQ(colour, surface_rgb(atlas.get(), x, y)) << "at " << x << ", " << y;
            // With the grid only the exact match is checked. Without it every pixel must also be
            // grey, with red, green and blue equal.
            if (!grid) {
                ASSERT_EQ(colour.g, colour.r) << "at " << x << ", " << y;
                ASSERT_EQ(colour.b, colour.r) << "at " << x << ", " << y;
            }
            // Solid rendering leaves only pure black or pure white.
            if (solid && !grid) {
                ASSERT_TRUE(colour.r == 0 || colour.r == 255) << "at " << x << ", " << y;
            }
        }
    }
}

// The last case combines all three switches with a larger size and texture.
INSTANTIATE_TEST_SUITE_P(Image, SavedImages,
                         testing::Values(ConversionCase{12, 256, {}, 0},
                                         ConversionCase{12, 256, {"-solid"}, 0},
                                         ConversionCase{12, 256, {"-grid"}, 0},
                                         ConversionCase{24, 512, {"-solid", "-grid", "-ext-charset"}, 0}),
                         ByRowName());

// -grid alone writes no image: only -bmp does, while the font file is still written.
TEST(Image, NoSwitchNoImage)
{
    const RunFolder run;
    ASSERT_EQ(run.run({"12", "128", "-grid"}).exit_status, 0);
    EXPECT_FALSE(file_exists(run.bmp()));
    EXPECT_TRUE(file_exists(run.gkf()));
}

}  // namespace
