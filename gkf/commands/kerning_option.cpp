// Reading the source font that --kerning names.
#include "gkf/commands/kerning_option.h"

#include "gkf/commands/argument_splitting.h"
#include "gkf/kerning/font_kerning.h"

// Always clears `pairs` first, so the true return without --kerning leaves them empty. With
// --kerning it reads the named font against the first operand, so there must be at least one
// operand.
bool requested_kerning(const CommandRequest& request, std::vector<KerningPair>& pairs,
                       std::string& error)
{
    pairs.clear();
    std::string font_path;
    if (!option_value(request.arguments, "--kerning", font_path)) {
        return true;
    }
    return font_kerning_pairs(font_path, request.arguments.operands.front(), request.font, pairs,
                              error);
}

// The first operand always comes first. If --kerning names that same file, it is listed twice.
std::vector<std::string> files_read(const CommandRequest& request)
{
    std::vector<std::string> files{request.arguments.operands.front()};
    std::string font_path;
    if (option_value(request.arguments, "--kerning", font_path)) {
        files.push_back(font_path);
    }
    return files;
}
