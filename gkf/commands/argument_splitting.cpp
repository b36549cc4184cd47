// Command argument splitting.
#include "gkf/commands/argument_splitting.h"

#include <algorithm>
#include <cstddef>

namespace {

// A lone "--" counts too, so it reaches the end-of-options test; "-" and "-x" are operands.
bool looks_like_option(const std::string& argument)
{
    return argument.size() >= 2 && argument.compare(0, 2, "--") == 0;
}

// The allowed option named exactly `name`, or nullptr.
const CommandOption* allowed_option(const std::vector<CommandOption>& allowed,
                                    const std::string& name)
{
    // The first row whose name equals `name` exactly, dashes included.
    const auto found = std::find_if(allowed.begin(), allowed.end(),
                                    [&name](const CommandOption& option) { return name == option.name; });
    return found == allowed.end() ? nullptr : &*found;
}

}  // namespace

bool split_arguments(const std::vector<std::string>& arguments,
                     const std::vector<CommandOption>& allowed, CommandArguments& split,
                     std::string& error)
{
    bool options_end = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (options_end || !looks_like_option(argument)) {
            split.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_end = true;
            continue;
        }
        // Only the bare spellings are taken here; "--help=1" goes on to the lookup below and is
        // unknown unless `allowed` lists it.
        if (argument == "--help") {
            split.help = true;
            continue;
        }
        if (argument == "--version") {
            split.version = true;
            continue;
        }
        // The name ends at the first '=', so "--format=a=b" gives the name "--format" and the
        // value "a=b".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const CommandOption* option = allowed_option(allowed, name);
        const bool takes_value = option != nullptr && option->value_name != nullptr;
        // A switch is known by its whole argument, so "--json=1" is unknown.
        if (option == nullptr || (!takes_value && equals != std::string::npos)) {
            error = "unknown option '" + argument + "'";
            return false;
        }
        GivenOption given{name, ""};
        if (equals != std::string::npos) {
            given.value = argument.substr(equals + 1);
        } else if (takes_value && index + 1 < arguments.size() &&
                   !looks_like_option(arguments[index + 1])) {
            given.value = arguments[++index];
        }
        // This also refuses "--format=", whose value is empty after the '='.
        if (takes_value && given.value.empty()) {
            error = "option '" + name + "' needs a value";
            return false;
        }
        // A repeated option is stored each time it is given; option_value takes the last.
        split.options.push_back(given);
    }
    return true;
}

bool has_option(const CommandArguments& split, const std::string& name)
{
    return std::any_of(split.options.begin(), split.options.end(),
                       [&name](const GivenOption& option) { return option.name == name; });
}

bool option_value(const CommandArguments& split, const std::string& name, std::string& value)
{
    // Searching from the end makes the last occurrence win.
    const auto last = std::find_if(split.options.rbegin(), split.options.rend(),
                                   [&name](const GivenOption& option) { return option.name == name; });
    if (last == split.options.rend()) {
        return false;
    }
    value = last->value;
    return true;
}
