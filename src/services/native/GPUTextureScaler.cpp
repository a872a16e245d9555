/*
 * Rescales a texture by drawing it over the whole of a render target of the wanted size and
 * reading that back.
 */
#include "services/native/GPUTextureScaler.h"

#include "engine/render/Immediate.h"

namespace huevella {

void GPUTextureScaler::Scale(std::shared_ptr<Texture>& tex, int width, int height, Filter mode) {
    tex = Scaled(*tex, width, height, mode);
}

std::shared_ptr<Texture> GPUTextureScaler::Scaled(const Texture& src, int width, int height,
                                                  Filter mode) {
    if (!rtt || rtt->Size() != Vec2(width, height)) {
        rtt = std::make_unique<RenderTexture>(width, height);
    }
    // The target may still hold the picture of an earlier call for the same size.
    rtt->Clear();
    Immediate::DrawTexture(*rtt, Texture(src.Read(), mode), {{0, 0}, rtt->Size()});
    return std::make_shared<Texture>(rtt->Read(), mode);
}

}  // namespace huevella
