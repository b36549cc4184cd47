// Output base names.
#include "app/output_name.h"

#include "files/path_names.h"

std::string output_base_name(const std::string& font_file)
{
    // Both output paths in main append their suffix to this result, so the two files share one
    // base.
    return path_without_extension(font_file);
}
