// The base name a run's outputs are named from: the font's path without its
// extension (the path rules themselves: tests/files/path_names_test.cpp).
#include "app/output_name.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputBaseName, IsTheFontPathWithoutItsExtension)
{
    const char* const cases[][2] = {
        {"verdana.ttf", "verdana"},
        {"a.b.ttf", "a.b"},
        {"myfont", "myfont"},
        {"fonts.old/arial", "fonts.old/arial"},
        // Two separators and a dot in the inner folder: only the last "/"
        // starts the file's own name.
        {"x/fonts.old/arial", "x/fonts.old/arial"},
        {"./arial", "./arial"},
        {"/usr/share/fonts/DejaVuSans.ttf", "/usr/share/fonts/DejaVuSans"},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(output_base_name(known[0]), known[1]) << known[0];
    }
}

}  // namespace
