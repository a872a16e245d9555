/*
 * Draws SVG with librsvg into a cairo surface and turns the result into plain RGBA bytes, which
 * can be written as PNG. Both factories load a document and pass it to Draw, which renders, reads
 * the pixels back and then fills in the colours of clear ones. The C objects are held by
 * unique_ptr with their own release functions, so they are freed when an exception is thrown too.
 */
#include "content/svg/SvgRaster.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>
#include <png.h>

namespace huevella {
namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes over the error: the message is copied before the error is freed, and null gets a general
// text.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error ? error->message : "the SVG cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

SvgRaster ReadPixels(cairo_surface_t* surface) {
    // Drawing that cairo still holds back must reach memory before it is read.
    cairo_surface_flush(surface);
    SvgRaster raster{cairo_image_surface_get_width(surface),
                     cairo_image_surface_get_height(surface)};
    raster.rgba.reserve(std::size_t(raster.width) * raster.height * CHANNELS);
    for (int y = 0; y < raster.height; ++y) {
        // Rows are found by the stride, which may be larger than the width times 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < raster.width; ++x) {
            // Cairo keeps a pixel as one 32-bit number with alpha in the top byte, then red, green
            // and blue. Shifting gives these whatever the byte order of the machine.
            const std::uint32_t alpha = row[x] >> 24;
            for (const int shift : {16, 8, 0}) {
                const std::uint32_t multiplied = row[x] >> shift & 0xff;
                // Undoes the multiplication by alpha; adding half of alpha rounds to nearest. With
                // alpha 128, a stored 64 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by
                // zero, so the colour is 0.
                raster.rgba.push_back(alpha ? (multiplied * 255 + alpha / 2) / alpha : 0);
            }
            raster.rgba.push_back(alpha);
        }
    }
    return raster;
}

// Working in place is sound because alpha stays 0: a pixel filled here never becomes a source for
// the next, and colours spread by one pixel only.
void BleedIntoClearPixels(SvgRaster& raster) {
    const auto at = [&](int x, int y) {
        // At the border this repeats the edge pixel instead of reading outside the raster.
        x = std::clamp(x, 0, raster.width - 1);
        y = std::clamp(y, 0, raster.height - 1);
        return &raster.rgba[(std::size_t(y) * raster.width + x) * CHANNELS];
    };
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            std::uint8_t* pixel = at(x, y);
            if (pixel[ALPHA] != 0) continue;
            const std::uint8_t* strongest = pixel;
            for (int cell = 0; cell < 9; ++cell) {
                // The cells 0 to 8 cover the 3 by 3 block; cell 5, for one, is the pixel to the
                // right.
                const std::uint8_t* neighbour = at(x + cell % 3 - 1, y + cell / 3 - 1);
                if (neighbour[ALPHA] > strongest[ALPHA]) strongest = neighbour;
            }
            // ALPHA is 3, so just the colour bytes are copied.
            if (strongest != pixel) std::copy_n(strongest, ALPHA, pixel);
        }
    }
}

SvgRaster Draw(const Document& document, int width, int height) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                          cairo_surface_destroy);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) {
        Throw(error);
    }
    SvgRaster raster = ReadPixels(surface.get());
    BleedIntoClearPixels(raster);
    return raster;
}

}  // namespace

SvgRaster SvgRaster::FromFile(const std::filesystem::path& file) {
    GError* error = nullptr;
    const Document document(rsvg_handle_new_from_file(absolute(file).c_str(), &error),
                            g_object_unref);
    if (!document) Throw(error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height)) {
        throw std::runtime_error("the SVG states no width and height");
    }
    // Rounded up to whole pixels: 10.2 by 5 becomes 11 by 5.
    return Draw(document, int(std::ceil(width)), int(std::ceil(height)));
}

SvgRaster SvgRaster::FromText(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Document document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!document) Throw(error);
    return Draw(document, width, height);
}

std::vector<std::uint8_t> SvgRaster::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = PNG_FORMAT_RGBA};
    // This is an upper bound for the buffer. The call below puts the real length into size, and
    // the vector is then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> png(size);
    // A stride of 0 tells libpng that the rows follow one another without padding.
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace huevella
