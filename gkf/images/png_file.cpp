// PNG encoding with libpng's simplified interface, which keeps libpng's
// error jumps inside the library, and PNG files written whole.
#include "gkf/images/png_file.h"

#include "files/output_batch.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <new>

namespace {

// Owns libpng's state for one image.
class PngImage {
public:
    PngImage()
    {
        // libpng's simplified interface needs a zeroed png_image with its version set before any
        // call; the zeroing also leaves the opaque pointer null until libpng fills it.
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    // png_image_free releases whatever libpng allocated, so every early return in encode_png
    // cleans up.
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* get() { return &image_; }

private:
    png_image image_;
};

constexpr std::size_t rgba_bytes = 4;

}  // namespace

bool encode_png(int width, int height, const std::uint8_t* levels, PngPixels pixels,
                EncodedPng& encoded, std::string& error)
{
    // The product is taken in size_t, so a large width times height does not overflow int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<std::uint8_t[]> rgba;
    const void* source = levels;
    if (pixels == PngPixels::white_with_alpha) {
        // The nothrow new turns a failed allocation into an error message instead of an exception.
        rgba.reset(new (std::nothrow) std::uint8_t[count * rgba_bytes]);
        if (!rgba) {
            error = "no memory for the image";
            return false;
        }
        for (std::size_t index = 0; index < count; ++index) {
            // Each pixel becomes four bytes, for example level 128 becomes FF FF FF 80: white at
            // half alpha.
            std::memset(rgba.get() + index * rgba_bytes, 255, 3);
            rgba[index * rgba_bytes + 3] = levels[index];
        }
        source = rgba.get();
    }

    PngImage image;
    image.get()->width = static_cast<png_uint_32>(width);
    image.get()->height = static_cast<png_uint_32>(height);
    // The format must match source. For grey that is the levels themselves at one byte a pixel;
    // for white_with_alpha it is the four-byte buffer built above.
    image.get()->format = pixels == PngPixels::grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;

    // A first pass measures the encoded image, a second fills a buffer of that size.
    png_alloc_size_t encoded_size = 0;
    // With a null buffer, the call only stores the size the encoded image needs in encoded_size. A
    // row stride of 0 means rows follow each other with no gap.
    if (!png_image_write_to_memory(image.get(), nullptr, &encoded_size, 0, source, 0, nullptr)) {
        error = std::string("cannot encode the image: ") + image.get()->message;
        return false;
    }
    encoded.bytes.reset(new (std::nothrow) std::uint8_t[encoded_size]);
    if (!encoded.bytes) {
        error = "no memory for the encoded image";
        return false;
    }
    // The second call writes into the buffer and sets encoded_size to the number of bytes it
    // actually wrote, which then becomes encoded.size.
    if (!png_image_write_to_memory(image.get(), encoded.bytes.get(), &encoded_size, 0, source, 0,
                                   nullptr)) {
        error = std::string("cannot encode the image: ") + image.get()->message;
        return false;
    }
    encoded.size = encoded_size;
    return true;
}

bool write_png(const std::string& path, int width, int height, const std::uint8_t* levels,
               PngPixels pixels, const std::vector<std::string>& input_paths, std::string& error)
{
    EncodedPng image;
    // The && means nothing is written when encoding fails; error then holds encode_png's reason.
    return encode_png(width, height, levels, pixels, image, error) &&
           write_output_file(path, image.bytes.get(), image.size, input_paths, error);
}
