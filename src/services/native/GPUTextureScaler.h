#pragma once

#include "engine/render/Texture.h"

namespace huevella {

/// Rescales textures by drawing them. Main thread only.
class GPUTextureScaler {
public:
    /// Replaces `tex` by its rescaled image.
    static void Scale(std::shared_ptr<Texture>& tex, int width, int height, Filter mode);
    static std::shared_ptr<Texture> Scaled(const Texture& src, int width, int height, Filter mode);

private:
    /// Kept for as long as the same size is asked for.
    static inline std::unique_ptr<RenderTexture> rtt;
};

}  // namespace huevella
