/*
 * Converts between PNG data and bitmaps through libpng's simplified interface, which reports
 * errors by return value. `PngImage` holds the library's state for either direction and frees it
 * on every way out, early returns and exceptions included.
 */
#include <stdexcept>

#include <png.h>

#include "engine/image/Bitmap.h"

namespace huevella {
namespace {

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    /// Negative, because a PNG runs from the top down and a bitmap from the bottom up.
    png_int_32 RowStride() const { return -static_cast<png_int_32>(width * sizeof(Pixel)); }
};

}  // namespace

std::optional<Bitmap> DecodePng(ByteView png) {
    PngImage image;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // The header alone gives the size, so an oversized image is turned away before memory is taken
    // for its pixels.
    if (image.width > MAX_PNG_SIDE || image.height > MAX_PNG_SIDE) return {};

    // Has libpng convert whatever the file holds to the four bytes of a `Pixel`, in the same
    // order.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), image.RowStride(), nullptr)) {
        return {};
    }
    return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) throw std::invalid_argument("A PNG needs at least one pixel");
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound to allocate by. Writing replaces it with the size really used, to which the
    // buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(),
                                   image.RowStride(), nullptr)) {
        throw std::runtime_error(std::string("A PNG could not be encoded: ") + image.message);
    }
    png.resize(size);
    png.shrink_to_fit();
    return png;
}

}  // namespace huevella
