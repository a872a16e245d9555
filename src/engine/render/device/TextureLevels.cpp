/*
 * Chooses which halving of an image suits the size it is shown at, and gives the part of a texture
 * that holds it. Region turns texels per pixel into a level, then asks the shared atlas for small
 * smooth images and OwnRegion for the rest. The source stays in memory, so a texture whose device
 * has gone is made anew at the next request.
 */
#include "engine/render/device/TextureLevels.h"

#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"
#include "engine/render/device/SpareTextures.h"

namespace huevella {
namespace {

// A smooth sample reaches two texels. The rest is slack, so that exactly half size does not
// flicker.
constexpr float MOST_TEXELS_PER_PIXEL = 2.05f;

}  // namespace

TextureLevels::TextureLevels(Bitmap bitmap, Filter filter, Texture::Storage storage)
    : source(std::move(bitmap)),
      filter(filter),
      packed(storage == Texture::Storage::Packed && filter == Filter::Smooth) {}

TextureLevels::~TextureLevels() {
    for (Level& level : levels) {
        if (level.own && level.own->IsLive()) Device::Current->Spares().Give(std::move(level.own));
    }
}

TextureRegion TextureLevels::Region(float texelsPerPixel) {
    const int level = LevelFor(texelsPerPixel);
    // Halving rounds up, so the image may not fill its last column or row. A width of 5 is exactly
    // 2.5 at level 1 but takes 3 texels, and only 0.833 of them are used.
    const Vec2 exactSize = Vec2(source.width, source.height) / float(1 << level);
    const Vec2 size = glm::ceil(exactSize);
    const Rect used{{0, 0}, exactSize / size};

    if (!packed || std::max(size.x, size.y) > Atlas::LONGEST_SIDE) {
        return OwnRegion(level).Part(used);
    }
    Atlas& atlas = Device::Current->GetAtlas();
    return atlas.Find(levels[level].slot, [&] { return Render(level); }).Part(used);
}

int TextureLevels::LevelFor(float texelsPerPixel) const {
    int level = 0;
    // At 5 texels per pixel this goes to 2.5, then 1.25, and stops at level 2.
    for (; texelsPerPixel > MOST_TEXELS_PER_PIXEL && level + 1 < LEVEL_COUNT; ++level) {
        texelsPerPixel /= 2;
    }
    return level;
}

Bitmap TextureLevels::Render(int level) const {
    // Each call starts again from the source, as the levels between are not kept.
    return level == 0 ? Premultiplied(source) : Halved(Render(level - 1));
}

TextureRegion TextureLevels::OwnRegion(int level) {
    Level& kept = levels[level];
    if (!kept.own || !kept.own->IsLive()) {
        const auto upload = [&](const Bitmap& image) {
            kept.own = Device::Current->Spares().Take({image.width, image.height}, filter);
            kept.own->Upload(image);
        };
        // This holds for every level, since the mean of opaque pixels is opaque.
        kept.opaque = IsOpaque(source);
        if (level == 0 && kept.opaque) {
            // Opaque pixels are the same when premultiplied, which saves a copy of the image.
            upload(source);
        } else {
            upload(Render(level));
        }
    }
    return {.texture = kept.own->Name(), .opaque = kept.opaque};
}

}  // namespace huevella
