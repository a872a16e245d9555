#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace huevella::TextureCombiner {

/// A copy of the large texture with the logo that many pixels in from its right and bottom edges.
/// Nothing is blended: every pixel of the logo that is not fully transparent replaces its own.
std::shared_ptr<Texture> CombineTextures(const Texture& largeTexture, const Texture& logoTexture,
                                         int offsetX, int offsetY);

/// The picture on white, with the logo in its corner.
std::shared_ptr<Texture> MakeShareImage(Bitmap picture, const Texture& logoTexture);

}  // namespace huevella::TextureCombiner
