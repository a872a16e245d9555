#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

namespace huevella {

class Surface;
class TextureLevels;
struct TextureRegion;

/// How a texture looks when it is drawn larger than it is. Drawn smaller, it is always smooth.
enum class Filter { Smooth, Nearest };

/// An image to draw with, shared as a `std::shared_ptr<Texture>`. It reaches the graphics device
/// when it is first drawn, so one can be made and read without a display, and on any thread.
class Texture {
public:
    /// Small textures that last for the whole run are `Packed` together, to share draw calls.
    enum class Storage { Own, Packed };

    explicit Texture(Bitmap bitmap, Filter filter = Filter::Smooth, Storage storage = Storage::Own);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    /// Null when the PNG is damaged.
    static std::shared_ptr<Texture> FromPng(ByteView png);

    std::string name;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }

    virtual Bitmap Read() const;

    /// For the painter: where to sample it when one pixel spans that many of its texels.
    virtual TextureRegion Region(float texelsPerPixel) const;
    /// For materials: the whole of it, on a device texture of its own.
    virtual TextureRegion Whole() const;

protected:
    explicit Texture(Vec2i size);

private:
    Vec2i size;
    std::unique_ptr<TextureLevels> levels;
};

/// A texture that cameras and `Immediate` draw into. It starts transparent and keeps what was
/// drawn. Without a display it stays transparent.
class RenderTexture : public Texture {
public:
    /// With more than one sample for each pixel, the edges of all that is drawn come out smooth.
    RenderTexture(int width, int height, int samples = 1);
    ~RenderTexture() override;

    void Clear(Color color = TRANSPARENT);

    Bitmap Read() const override;
    TextureRegion Region(float texelsPerPixel) const override;
    TextureRegion Whole() const override;

    /// For the engine's drawing code. There must be a display.
    Surface& GetSurface() const;

private:
    int samples;
    mutable std::unique_ptr<Surface> surface;
};

}  // namespace huevella
