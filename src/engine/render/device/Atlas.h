#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/device/DeviceTexture.h"

namespace huevella {

/// What the owner of a packed image keeps, to find it again.
struct AtlasSlot {
    std::uint64_t edition = 0;
    TextureRegion region;
};

/// Sprites, glyphs and line tips side by side in one texture, so that they share draw calls. It is
/// a cache: when it overflows it starts over, and what is still in use comes back by itself.
class Atlas {
public:
    static constexpr int LONGEST_SIDE = 640;

    Atlas();

    /// Where the slot's image lies. `make` gives it, premultiplied, when it is not here.
    template <class Make>
    const TextureRegion& Find(AtlasSlot& slot, Make make) {
        if (slot.edition != edition) slot = {edition, Pack(make())};
        return slot.region;
    }

    /// A single point of plain white.
    TextureRegion White();

    /// Only between frames may it start over: until then, waiting draws point into it.
    void BeginFrame();

private:
    struct Shelf {
        int page;
        int bottom;
        int height;
        int used = 0;
    };

    TextureRegion Pack(const Bitmap& image);
    Shelf& ShelfFor(Vec2i size);

    std::uint64_t edition;
    int framesInEdition = 0;
    std::vector<std::unique_ptr<DeviceTexture>> pages;
    std::vector<Shelf> shelves;
    AtlasSlot white;
};

/// The size in pixels at which to rasterise a glyph or a line tip that shows at `pixels`. There are
/// few enough of them that a text which grows or shrinks does not flood the atlas.
float RasterSize(float pixels);

}  // namespace huevella
