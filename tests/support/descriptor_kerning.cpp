// Reading a text descriptor's kerning lines.
#include "tests/support/descriptor_kerning.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace {

// The number after `key` in `field` ("first=65" with key "first="); false
// when the field is not the key followed by an optional '-' and digits alone.
bool keyed_number(const std::string& field, const std::string& key, int& number)
{
    // rfind with position 0 returns 0 only when `field` begins with `key`.
    if (field.rfind(key, 0) != 0) {
        return false;
    }
    const std::string digits = field.substr(key.size());
    const std::size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
    // At most nine digits always fit in an int, so stoi cannot overflow. An empty value or a lone
    // "-" is rejected. For "first=-12", digits is "-12", start is 1 and the size is 3.
    if (digits.size() == start || digits.size() > start + 9) {
        return false;
    }
    for (std::size_t index = start; index < digits.size(); ++index) {
        if (std::isdigit(static_cast<unsigned char>(digits[index])) == 0) {
            return false;
        }
    }
    number = std::stoi(digits);
    return true;
}

}  // namespace

std::vector<ListedKerning> descriptor_kerning(const std::string& descriptor, int& count)
{
    std::vector<ListedKerning> pairs;
    // The count stays at −1 unless a well-formed "kernings" line sets it. With several such lines,
    // the last one wins.
    count = -1;
    std::istringstream lines(descriptor);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string tag;
        // The tag is the first whitespace-separated word. A blank line gives an empty tag, and
        // lines with other tags are passed over.
        fields >> tag;
        if (tag == "kernings") {
            std::string field;
            // The line must hold exactly one field after the tag, and it must be "count=N".
            // keyed_number assigns only on success, so a bad line leaves `count` as it was.
            EXPECT_TRUE(fields >> field && keyed_number(field, "count=", count) && !(fields >> field))
                << line;
        } else if (tag == "kerning") {
            std::string first;
            std::string second;
            std::string amount;
            std::string extra;
            ListedKerning pair{};
            // The line needs exactly three fields in the order first, second, amount. A fourth
            // field rejects it.
            if (fields >> first >> second >> amount && !(fields >> extra) &&
                keyed_number(first, "first=", pair.first) &&
                keyed_number(second, "second=", pair.second) &&
                keyed_number(amount, "amount=", pair.amount)) {
                pairs.push_back(pair);
            } else {
                // ADD_FAILURE is non-fatal, so the remaining lines are still read.
                ADD_FAILURE() << "a kerning line not formed as expected: " << line;
            }
        }
    }
    return pairs;
}
