#pragma once

#include <array>
#include <memory>

#include "engine/render/device/Atlas.h"

namespace huevella {

/// An image and its halvings, each put on the device when it is first needed.
///
/// Choosing one level for a whole quad looks as good as mipmaps do in a flat world, costs half the
/// samples, and keeps the large levels of an image that is only ever shown small off the device.
class TextureLevels {
public:
    TextureLevels(Bitmap bitmap, Filter filter, Texture::Storage storage);
    ~TextureLevels();

    const Bitmap& Source() const { return source; }
    TextureRegion Region(float texelsPerPixel);
    TextureRegion Whole() { return OwnRegion(0); }

private:
    static constexpr int LEVEL_COUNT = 6;

    struct Level {
        AtlasSlot slot;
        std::unique_ptr<DeviceTexture> own;
        bool opaque = false;
    };

    int LevelFor(float texelsPerPixel) const;
    Bitmap Render(int level) const;
    TextureRegion OwnRegion(int level);

    Bitmap source;
    Filter filter;
    bool packed;
    std::array<Level, LEVEL_COUNT> levels;
};

}  // namespace huevella
