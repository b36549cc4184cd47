// The BMP image of real runs: the atlas itself, with the grid when asked for.
// (How its path is replaced or refused: tests/files/output_paths_test.cpp.)
#include "atlas/atlas.h"
#include "atlas/grid.h"
#include "tests/support/font_session.h"
#include "tests/support/run_folder.h"
#include "tests/support/surface_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ImageCase {
    int point_size;
    int texture_size;
    bool solid;
    bool grid;
    bool extended;
};

void PrintTo(const ImageCase& tested, std::ostream* stream)
{
    *stream << tested.point_size << ' ' << tested.texture_size << (tested.solid ? " -solid" : "")
            << (tested.grid ? " -grid" : "") << (tested.extended ? " -ext-charset" : "");
}

class SavedImages : public testing::TestWithParam<ImageCase> {};

// The image is the atlas itself, pixel for pixel, with the grid when asked for.
TEST_P(SavedImages, HoldTheAtlas)
{
    const ImageCase& tested = GetParam();
    std::vector<std::string> arguments{std::to_string(tested.point_size),
                                       std::to_string(tested.texture_size), "-bmp"};
    if (tested.solid) arguments.push_back("-solid");
    if (tested.grid) arguments.push_back("-grid");
    if (tested.extended) arguments.push_back("-ext-charset");
    const RunFolder run;
    const ProcessResult result = run.run(arguments);
    ASSERT_EQ(result.exit_status, 0) << result.stdout_text;
    EXPECT_EQ(result.stdout_text, "");

    const FontSession session(test_font(), tested.point_size);
    const SurfaceHandle image(SDL_LoadBMP(run.bmp().c_str()));
    ASSERT_TRUE(image) << SDL_GetError();
    EXPECT_EQ(image->w, tested.texture_size);
    EXPECT_EQ(image->h, tested.extended ? tested.texture_size : tested.texture_size / 2);
    EXPECT_EQ(image->format->BitsPerPixel, 24);

    const SurfaceHandle atlas =
        render_atlas(session.font(), tested.texture_size, tested.solid, tested.extended);
    ASSERT_TRUE(atlas);
    if (tested.grid) {
        draw_grid(atlas.get());
    }
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            const Rgb colour = surface_rgb(image.get(), x, y);
            ASSERT_EQ(colour, surface_rgb(atlas.get(), x, y)) << "at " << x << ", " << y;
            if (!tested.grid) {
                ASSERT_TRUE(colour.r == colour.g && colour.g == colour.b) << "at " << x << ", " << y;
            }
            if (tested.solid && !tested.grid) {
                ASSERT_TRUE(colour.r == 0 || colour.r == 255) << "at " << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Image, SavedImages,
                         testing::Values(ImageCase{12, 256, false, false, false},
                                         ImageCase{12, 256, true, false, false},
                                         ImageCase{12, 256, false, true, false},
                                         ImageCase{24, 512, true, true, true}));

TEST(Image, NoSwitchNoImage)
{
    const RunFolder run;
    ASSERT_EQ(run.run({"12", "128", "-grid"}).exit_status, 0);
    EXPECT_FALSE(file_exists(run.bmp()));
    EXPECT_TRUE(file_exists(run.gkf()));
}

}  // namespace
