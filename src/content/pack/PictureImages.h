#pragma once

#include <span>

#include "content/pack/Drawing.h"
#include "data/bundles/LevelDescription.h"

/// The images of a picture. They are drawn from its level, and so show what will be played.
namespace huevella::PictureImages {

/// No grid cell is larger than this, even on a phone that is 1440 pixels wide.
constexpr int THUMBNAIL_PIXELS = 576;

/// The line drawing, or for a picture without outlines a pale version, as a PNG.
Bytes Thumbnail(const LevelDescription& level, std::span<const Shape> decor);

ImageDescription Finished(const LevelDescription& level, std::span<const Shape> decor);

/// All the decor as one sprite. The finished picture stacks several in reverse, so one is safest.
DecorDescription Decor(std::span<const Shape> decor);

}  // namespace huevella::PictureImages
