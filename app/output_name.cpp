// Output base names.
#include "app/output_name.h"

std::string output_base_name(const std::string& font_file)
{
    const std::string::size_type separator = font_file.rfind('/');
    const std::string::size_type component_start =
        separator == std::string::npos ? 0 : separator + 1;
    const std::string::size_type dot = font_file.rfind('.');
    if (dot == std::string::npos || dot <= component_start) {
        return font_file;
    }
    return font_file.substr(0, dot);
}
