/*
 * Gives images and render targets one interface for sampling and reading. A plain texture passes
 * the work on to its TextureLevels, while a RenderTexture answers from a Surface that it creates
 * on demand.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"
#include "engine/render/device/Surface.h"
#include "engine/render/device/TextureLevels.h"

namespace huevella {

// This leaves `levels` null, so a class that builds on it must override Read, Region and Whole.
Texture::Texture(Vec2i size) : size(size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs pixels");
}

Texture::Texture(Bitmap bitmap, Filter filter, Storage storage)
    : Texture(Vec2i(bitmap.width, bitmap.height)) {
    // The size was read by the constructor above before the bitmap is moved away here.
    levels = std::make_unique<TextureLevels>(std::move(bitmap), filter, storage);
}

// It stands here because the header only declares TextureLevels, and deleting one needs the full
// type.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromPng(ByteView png) {
    std::optional<Bitmap> bitmap = DecodePng(png);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

Bitmap Texture::Read() const {
    return levels->Source();
}

TextureRegion Texture::Region(float texelsPerPixel) const {
    return levels->Region(texelsPerPixel);
}

TextureRegion Texture::Whole() const {
    return levels->Whole();
}

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(Vec2i(width, height)), samples(samples) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Clear(Color color) {
    if (!Device::Current) return;
    GetSurface().Bind();
    GetSurface().Clear(color);
}

Bitmap RenderTexture::Read() const {
    // The surface holds colours multiplied by their opacity, which a Bitmap for callers does not.
    return Device::Current ? Unpremultiplied(GetSurface().Read()) : Bitmap(Width(), Height());
}

TextureRegion RenderTexture::Region(float /*texelsPerPixel*/) const {
    return Whole();
}

TextureRegion RenderTexture::Whole() const {
    return GetSurface().Resolved();
}

Surface& RenderTexture::GetSurface() const {
    // A surface that is no longer live is replaced by a new one, without the old drawing.
    if (!surface || !surface->IsLive()) {
        surface = std::make_unique<Surface>(Vec2i(Width(), Height()), samples);
    }
    return *surface;
}

}  // namespace huevella
