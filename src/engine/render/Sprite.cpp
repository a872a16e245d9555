/*
 * Loads sprite textures by name, each kept in a map for the rest of the run, and works out a
 * sprite's size and place from its texture and pivot.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Assets.h"

namespace huevella {
namespace {

std::shared_ptr<Texture> ReadSpriteTexture(std::string_view name) {
    const std::optional<Bytes> png = Assets::Read(fmt::format("sprites/{}.png", name));
    // A missing file and a damaged one both end in the exception below.
    std::optional<Bitmap> bitmap = png ? DecodePng(*png) : std::nullopt;
    if (!bitmap) throw std::runtime_error(fmt::format("There is no sprite {}", name));

    auto texture =
        std::make_shared<Texture>(std::move(*bitmap), Filter::Smooth, Texture::Storage::Packed);
    texture->name = name;
    return texture;
}

}  // namespace

Vec2 Sprite::Size() const {
    return texture ? texture->Size() : Vec2(0);
}

Rect Sprite::Bounds() const {
    // With 200 by 100 pixels, 100 pixels per unit and a centred pivot, the box runs from (-1,
    // -0.5) to (1, 0.5).
    const Vec2 size = Size() / pixelsPerUnit;
    return Rect::FromSize(-pivot * size, size);
}

Sprite LoadSprite(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, ReadSpriteTexture(name)).first;
    return {found->second};
}

}  // namespace huevella
