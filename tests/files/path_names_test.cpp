// Taking paths apart by name: the last component, and the path without the
// extension of that component.
#include "files/path_names.h"

#include <gtest/gtest.h>

namespace {

// Only the final '/' splits the path, so a dot in a folder name such as "fonts.old" is ignored. A
// path that ends in a separator, or an empty path, yields an empty component.
TEST(PathNames, LastComponentFollowsTheLastSeparator)
{
    const char* const cases[][2] = {
        {"arial.ttf", "arial.ttf"},
        {"fonts/arial.ttf", "arial.ttf"},
        {"x/fonts.old/arial", "arial"},
        {"/usr/share/fonts/DejaVuSans.ttf", "DejaVuSans.ttf"},
        {"./arial", "arial"},
        {"dir/", ""},
        {"/", ""},
        {"", ""},
    };
    for (const auto& known : cases) {
        // Streaming known[0] after the check names the input path when the component differs.
        EXPECT_EQ(last_path_component(known[0]), known[1]) << known[0];
    }
}

// The folder is the text before the last '/'. With no separator the folder is "." rather than
// empty, and a separator at the start gives "/". For "dir/" the trailing separator is the last
// one, so the result is "dir".
TEST(PathNames, ContainingFolderPrecedesTheLastSeparator)
{
    const char* const cases[][2] = {
        {"arial.ttf", "."},
        {"fonts/arial.ttf", "fonts"},
        {"x/fonts.old/arial", "x/fonts.old"},
        {"/arial.ttf", "/"},
        {"/usr/share/fonts/DejaVuSans.ttf", "/usr/share/fonts"},
        {"./arial", "."},
        {"dir/", "dir"},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(containing_folder(known[0]), known[1]) << known[0];
    }
}

// A dot counts as an extension start only after the last '/' and not as the component's first
// character. So ".hidden" and "fonts.old/arial" keep their names, "font." loses just its dot, and
// an upper-case extension is removed like any other.
TEST(PathNames, OnlyADotInsideTheLastComponentStartsAnExtension)
{
    const char* const cases[][2] = {
        {"arial.ttf", "arial"},
        {"a.b.ttf", "a.b"},
        {"myfont", "myfont"},
        {"fonts.old/arial", "fonts.old/arial"},
        {"x/fonts.old/arial", "x/fonts.old/arial"},
        {"x/fonts.old/arial.ttf", "x/fonts.old/arial"},
        {"x.y/fonts.old/a.b.ttf", "x.y/fonts.old/a.b"},
        {"./arial", "./arial"},
        {"../arial", "../arial"},
        {"../fonts/arial.TTF", "../fonts/arial"},
        {"/usr/share/fonts/DejaVuSans.ttf", "/usr/share/fonts/DejaVuSans"},
        {".hidden", ".hidden"},
        {"dir/.hidden", "dir/.hidden"},
        {"dir/.hidden.ttf", "dir/.hidden"},
        {"font.", "font"},
        {"dir/", "dir/"},
        {"", ""},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(path_without_extension(known[0]), known[1]) << known[0];
    }
}

}  // namespace
