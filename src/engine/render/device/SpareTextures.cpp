/*
 * Keeps textures that are given back and hands them out again when size and filter match exactly.
 */
#include "engine/render/device/SpareTextures.h"

#include <algorithm>

namespace huevella {

constexpr std::size_t MOST_SPARES = 24;
constexpr int MOST_TEXELS = 640 * 640;

std::unique_ptr<DeviceTexture> SpareTextures::Take(Vec2i size, Filter filter) {
    const auto spare = std::ranges::find_if(spares, [&](const auto& texture) {
        return texture->size == size && texture->filter == filter;
    });
    if (spare == spares.end()) return std::make_unique<DeviceTexture>(size, filter);
    // The texture is moved out first, because erasing invalidates the iterator.
    auto texture = std::move(*spare);
    spares.erase(spare);
    return texture;
}

void SpareTextures::Give(std::unique_ptr<DeviceTexture> texture) {
    // One of 512 by 800 is just within the limit. A larger one is deleted on return.
    if (texture->size.x * texture->size.y > MOST_TEXELS) return;
    // When full, the oldest makes room.
    if (spares.size() == MOST_SPARES) spares.pop_front();
    spares.push_back(std::move(texture));
}

}  // namespace huevella
