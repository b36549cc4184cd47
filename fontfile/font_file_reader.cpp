// Validating and decoding .gkf files, from memory or from disk.
#include "fontfile/font_file_reader.h"

#include "fontfile/font_file_format.h"
#include "fontfile/texture_size.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace glyphkiln {

namespace {

// The longest a valid file can be: extended set, largest texture, runs of
// one byte each.
constexpr std::size_t largest_font_file_size =
    pixel_runs_offset(CharacterSet::extended) +
    2 * pixel_count(CharacterSet::extended, largest_texture_size);

std::string at(std::size_t offset)
{
    return " at offset " + std::to_string(offset);
}

// The end of a field that the file does not reach, as the reader's error.
bool cut_short(const char* field, std::size_t offset, std::size_t end, std::size_t size,
               std::string& error)
{
    // Always false, so callers return its result directly; a 10-byte file reads "header at offset
    // 0 is cut short: it ends at byte 12, the file has 10".
    error = std::string(field) + at(offset) + " is cut short: it ends at byte " +
            std::to_string(end) + ", the file has " + std::to_string(size);
    return false;
}

// Expands the run data into `pixels`, which has room for exactly the
// texture's grey levels.
bool expand_runs(const std::uint8_t* runs, std::size_t length, std::size_t runs_offset,
                 std::vector<std::uint8_t>& pixels, std::string& error)
{
    const std::size_t expected = pixels.size();
    std::size_t filled = 0;
    // Runs are (count, level) byte pairs; read_font_file passes an even length, so runs[index + 1]
    // stays inside the data.
    for (std::size_t index = 0; index < length; index += 2) {
        const std::size_t count = runs[index];
        if (count == 0) {
            error = "pixel run" + at(runs_offset + index) + " has count 0";
            return false;
        }
        // Written as expected − filled, which cannot wrap because filled never passes expected;
        // with 8192 pixels and 8190 filled, a count of 3 is refused.
        if (count > expected - filled) {
            error = "pixel run" + at(runs_offset + index) + " expands past the texture's " +
                    std::to_string(expected) + " pixels";
            return false;
        }
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(filled), count, runs[index + 1]);
        filled += count;
    }
    // Runs that stop early would leave zeros behind; this refuses them, naming how many levels
    // they gave.
    if (filled != expected) {
        error = "run data" + at(runs_offset) + " expands to " + std::to_string(filled) +
                " pixels, the texture has " + std::to_string(expected);
        return false;
    }
    return true;
}

// Owns a file descriptor for the length of a read.
class InputDescriptor {
public:
    // open gives −1 on failure; the destructor then closes nothing and get lets the caller see it.
    explicit InputDescriptor(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY)) {}
    ~InputDescriptor()
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    // A copy would close the same descriptor a second time.
    InputDescriptor(const InputDescriptor&) = delete;
    InputDescriptor& operator=(const InputDescriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads up to `limit` bytes, fewer only at the end of the file.
bool read_up_to(int descriptor, std::size_t limit, std::vector<std::uint8_t>& bytes)
{
    // The buffer grows by at most 64 KiB before each read, so a short file never costs the whole
    // limit in memory.
    constexpr std::size_t chunk = 1 << 16;
    bytes.clear();
    while (bytes.size() < limit) {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(chunk, limit - start));
        const ssize_t got = read(descriptor, bytes.data() + start, bytes.size() - start);
        // An interrupted read is retried after dropping the slots it did not fill.
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        // End of file returns true and a read error returns false with read's errno; either way
        // the unfilled slots are dropped, so `bytes` holds exactly what was read.
        if (got <= 0) {
            bytes.resize(start);
            return got == 0;
        }
        bytes.resize(start + static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

bool read_font_file(const std::uint8_t* bytes, std::size_t size, FontFileContents& font,
                    std::string& error)
{
    // Checked first so that decode_font_file_header reads only bytes inside `size`.
    if (size < font_file_header_size) {
        return cut_short("header", 0, font_file_header_size, size, error);
    }
    const FontFileHeader header = decode_font_file_header(bytes);
    if (header.magic != font_file_magic) {
        error = "magic" + at(0) + " is not \"GKF \"";
        return false;
    }
    // The cast to CharacterSet below relies on this check.
    if (header.character_set > static_cast<std::uint8_t>(CharacterSet::extended)) {
        error = "character set" + at(character_set_offset) + " is " +
                std::to_string(header.character_set) + ", not 0 or 1";
        return false;
    }
    if (header.constant != font_file_constant) {
        error = "constant byte" + at(constant_offset) + " is " + std::to_string(header.constant) +
                ", not 1";
        return false;
    }
    const CharacterSet set = static_cast<CharacterSet>(header.character_set);
    const std::size_t widths_end = texture_size_offset(set);
    // The fields after the header are checked in file order, so the error names the first one the
    // file does not reach; for the extended set they end at 236, 240 and 244.
    if (size < widths_end) {
        return cut_short("width table", width_table_offset, widths_end, size, error);
    }
    if (size < data_length_offset(set)) {
        return cut_short("texture size", texture_size_offset(set), data_length_offset(set), size,
                         error);
    }
    if (size < pixel_runs_offset(set)) {
        return cut_short("data length", data_length_offset(set), pixel_runs_offset(set), size,
                         error);
    }

    const std::uint32_t texture_size = load_le32(bytes + texture_size_offset(set));
    if (!is_valid_texture_size(texture_size)) {
        error = "texture size" + at(texture_size_offset(set)) + " is " +
                std::to_string(texture_size) + ", not a power of two from " +
                std::to_string(smallest_texture_size) + " to " + std::to_string(largest_texture_size);
        return false;
    }
    const int texture = static_cast<int>(texture_size);
    const std::size_t pixels = pixel_count(set, texture);
    const std::uint32_t data_length = load_le32(bytes + data_length_offset(set));
    if (data_length % 2 != 0) {
        error = "data length" + at(data_length_offset(set)) + " is " + std::to_string(data_length) +
                ", an odd number";
        return false;
    }
    // Each run is two bytes and covers at least one pixel, so more than twice the pixel count
    // cannot expand to exactly the texture; this also bounds `end` below.
    if (data_length > 2 * pixels) {
        error = "data length" + at(data_length_offset(set)) + " is " + std::to_string(data_length) +
                ", above twice the texture's " + std::to_string(pixels) + " pixels";
        return false;
    }
    const std::size_t runs_offset = pixel_runs_offset(set);
    const std::size_t end = runs_offset + data_length;
    if (size < end) {
        return cut_short("run data", runs_offset, end, size, error);
    }
    // The file must end exactly where the run data does.
    if (size > end) {
        error = "unexpected bytes" + at(end) + ", after the " + std::to_string(data_length) +
                " bytes of run data";
        return false;
    }

    // Checked above: at most 2048 × 2048 bytes, whatever the header says.
    font.pixels.assign(pixels, 0);
    // The pixels are filled before the other fields, so after a run error `font` holds new pixels
    // beside old values.
    if (!expand_runs(bytes + runs_offset, data_length, runs_offset, font.pixels, error)) {
        return false;
    }

    font.character_set = static_cast<int>(set);
    font.first_code = first_character_code;
    font.last_code = last_character_code(set);
    font.point_size = header.point_size;
    font.style = header.style;
    font.height = header.height;
    font.ascent = header.ascent;
    // The descent byte is read as two's complement, unlike the other metrics; 252 becomes −4.
    font.descent = descent_value(header.descent);
    font.line_skip = header.line_skip;
    // Copies character_count(set) widths, code 32 first, a range already checked against `size`.
    font.widths.assign(bytes + width_table_offset, bytes + widths_end);
    font.texture_size = texture;
    font.texture_height = atlas_height(set, texture);
    font.data_length = data_length;
    return true;
}

bool read_font_file(const std::string& path, FontFileContents& font, std::string& error)
{
    // The descriptor is closed when this function returns, on every path.
    const InputDescriptor input(path);
    if (input.get() < 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // One byte past the largest valid size lets an oversized file fail the "unexpected bytes"
    // check without reading the rest of it.
    if (!read_up_to(input.get(), largest_font_file_size + 1, bytes)) {
        error = std::string("cannot read the file: ") + std::strerror(errno);
        return false;
    }
    return read_font_file(bytes.data(), bytes.size(), font, error);
}

}  // namespace glyphkiln
