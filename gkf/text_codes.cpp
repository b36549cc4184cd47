// UTF-8 decoding, lenient toward Latin-1.
#include "gkf/text_codes.h"

#include <cstddef>

namespace {

// One multi-byte UTF-8 form. A lead byte fits when its bits under lead_mask equal lead_value. Its
// remaining bits start the code point, and each of the continuation_bytes bytes after it adds six
// more.
struct SequenceForm {
    unsigned char lead_mask;   // the lead byte's marker bits
    unsigned char lead_value;
    int continuation_bytes;
    int smallest_code;         // below this the sequence is overlong
};

// The forms are tried as two, three and four bytes long. A lead byte that fits none of them gets
// length 0 from decode_sequence: ASCII, a continuation byte 0x80 to 0xBF, or 0xF8 and above.
constexpr SequenceForm sequence_forms[] = {
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

// The code point of the well-formed sequence at `start`, and its length in
// `length`; 0 length when there is none.
int decode_sequence(const std::string& text, std::size_t start, std::size_t& length)
{
    const unsigned char lead = static_cast<unsigned char>(text[start]);
    for (const SequenceForm& form : sequence_forms) {
        if ((lead & form.lead_mask) != form.lead_value) {
            continue;
        }
        const std::size_t count = static_cast<std::size_t>(form.continuation_bytes);
        // start is below text.size() when called, so this subtraction cannot wrap. Fewer than
        // count bytes after the lead means a truncated sequence.
        if (text.size() - start <= count) {
            break;
        }
        // For example, 0xC3 0xA9 gives 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 233.
        int code = lead & static_cast<unsigned char>(~form.lead_mask);
        for (std::size_t index = 1; index <= count; ++index) {
            const unsigned char next = static_cast<unsigned char>(text[start + index]);
            if ((next & 0xC0) != 0x80) {
                length = 0;
                return 0;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // An overlong encoding such as 0xC0 0x80 decodes to 0, which is below 0x80, and is refused
        // like a value beyond 0x10FFFF.
        if (code < form.smallest_code || code > 0x10FFFF) {
            break;
        }
        length = count + 1;
        return code;
    }
    length = 0;
    return 0;
}

}  // namespace

std::vector<int> text_codes(const std::string& text)
{
    std::vector<int> codes;
    std::size_t index = 0;
    while (index < text.size()) {
        std::size_t length = 0;
        const int code = decode_sequence(text, index, length);
        // On a failed decode only the lead byte is consumed, as its Latin-1 code. The bytes after
        // it are then tried afresh, so each stray continuation byte also stands for itself.
        if (length == 0) {
            codes.push_back(static_cast<unsigned char>(text[index]));
            index += 1;
        } else {
            codes.push_back(code);
            index += length;
        }
    }
    return codes;
}
