// UTF-8 decoding, lenient toward Latin-1, and encoding.
#include "gkf/text/lenient_utf8.h"

#include <cstddef>

namespace {

// One multi-byte UTF-8 sequence form: the lead byte matches when its masked bits equal lead_value.
struct SequenceForm {
    unsigned char lead_mask;   // the lead byte's marker bits
    unsigned char lead_value;
    int continuation_bytes;
    int smallest_code;         // below this the sequence is overlong
};

// Two-, three- and four-byte forms. A byte below 0x80, a continuation byte or a byte from 0xF8 up
// matches none and comes back with length 0, which text_codes turns into the byte itself.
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
        // A truncated sequence: "\xC3" as the last byte has 1 byte from start, not more than its 1
        // continuation byte, so it is not a sequence.
        if (text.size() - start <= count) {
            break;
        }
        // The lead byte's bits outside the mask start the code point.
        int code = lead & static_cast<unsigned char>(~form.lead_mask);
        for (std::size_t index = 1; index <= count; ++index) {
            const unsigned char next = static_cast<unsigned char>(text[start + index]);
            // One byte that is not 10xxxxxx ends the attempt; only the lead byte then stands
            // alone, and the next byte is read afresh.
            if ((next & 0xC0) != 0x80) {
                length = 0;
                return 0;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, code points past Unicode and UTF-16 surrogates are
        // not well-formed UTF-8.
        if (code < form.smallest_code || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // For example "\xC0\x80" decodes to 0, below 0x80, so it is overlong and rejected.
            break;
        }
        length = count + 1;
        return code;
    }
    length = 0;
    return 0;
}

void append_utf8(int code, std::string& text)
{
    const auto byte = [&text](int value) { text += static_cast<char>(value); };
    // Only codes up to U+10FFFF reach here, so four bytes always suffice.
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::vector<int> text_codes(const std::string& text)
{
    std::vector<int> codes;
    std::size_t index = 0;
    while (index < text.size()) {
        std::size_t length = 0;
        const int code = decode_sequence(text, index, length);
        if (length == 0) {
            // The byte's value, 0 to 255, is its Latin-1 code.
            codes.push_back(static_cast<unsigned char>(text[index]));
            index += 1;
        } else {
            codes.push_back(code);
            index += length;
        }
    }
    return codes;
}

std::string utf8_text(const std::string& bytes)
{
    std::string text;
    // "caf\xE9": 0xE9 leads a three-byte form, but no bytes follow, so it decodes as 0xE9 and is
    // written as C3 A9.
    for (const int code : text_codes(bytes)) {
        append_utf8(code, text);
    }
    return text;
}

bool is_utf8(const std::string& bytes)
{
    // Well-formed UTF-8 re-encodes to identical bytes; any lone byte from 0x80 up becomes two
    // bytes and the strings differ.
    return utf8_text(bytes) == bytes;
}

std::size_t whole_characters_within(const std::string& bytes, std::size_t limit)
{
    std::size_t index = 0;
    while (index < bytes.size()) {
        std::size_t length = 0;
        decode_sequence(bytes, index, length);
        // A byte that begins no sequence advances by one, as it counts as one character.
        const std::size_t next = index + (length == 0 ? 1 : length);
        // "caf\xC3\xA9" with a limit of 4: the two-byte "é" would end at 5, so the result is 3.
        if (next > limit) {
            break;
        }
        index = next;
    }
    return index;
}
