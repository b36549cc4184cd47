// The base name a run's outputs are named from: the font's path without its
// extension, so the outputs land beside the font under its name (the path
// rules themselves: tests/files/path_names_test.cpp).
#include "app/output_name.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputBaseName, IsTheFontPathWithoutItsExtension)
{
    const char* const cases[][2] = {
        {"verdana.ttf", "verdana"},
        {"fonts/arial.ttf", "fonts/arial"},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(output_base_name(known[0]), known[1]) << known[0];
    }
}

}  // namespace
