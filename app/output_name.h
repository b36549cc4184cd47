// Where a run's output files go.
#pragma once

#include <string>

// The path the outputs are named from: `font_file` without the extension of
// its last path component (see path_without_extension), so the outputs always
// land beside the font under the font's own name: "fonts/arial.ttf" gives
// "fonts/arial", to which the stages add ".gkf" and ".bmp".
std::string output_base_name(const std::string& font_file);
