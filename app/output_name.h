// Where a run's output files go.
#pragma once

#include <string>

// The path the outputs are named from: `font_file` without the extension of
// its last path component. Only a dot inside that component counts, and not
// when it is the component's first character, so the outputs always land
// beside the font under the font's own name:
//   "a.b.ttf" -> "a.b", "fonts.old/arial" -> "fonts.old/arial",
//   "./arial" -> "./arial", "dir/.hidden" -> "dir/.hidden", "myfont" -> "myfont".
std::string output_base_name(const std::string& font_file);
