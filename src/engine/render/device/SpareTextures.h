#pragma once

#include <deque>
#include <memory>

#include "engine/render/device/DeviceTexture.h"

namespace huevella {

/// A few small device textures whose images have gone, kept for the next image of the same size.
///
/// A list that scrolls past thousands of thumbnails would otherwise have the driver allocate and
/// free as many blocks, which leaves the heap hundreds of megabytes large.
class SpareTextures {
public:
    /// A spare one or a new one. Its pixels are undefined.
    std::unique_ptr<DeviceTexture> Take(Vec2i size, Filter filter);
    void Give(std::unique_ptr<DeviceTexture> texture);

private:
    std::deque<std::unique_ptr<DeviceTexture>> spares;
};

}  // namespace huevella
