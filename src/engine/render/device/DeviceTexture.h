#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace huevella {

class Device;

/// Where an image lies on the device.
struct TextureRegion {
    unsigned texture = 0;
    Rect uv{{0, 0}, {1, 1}};
    bool opaque = false;

    /// The texture coordinate of a point of the image, given from 0 to 1.
    Vec2 At(Vec2 point) const { return uv.min + uv.Size() * point; }
    TextureRegion Part(const Rect& part) const {
        return {texture, {At(part.min), At(part.max)}, opaque};
    }
};

/// An OpenGL texture of the current device.
class DeviceTexture {
public:
    DeviceTexture(Vec2i size, Filter filter);
    DeviceTexture(const DeviceTexture&) = delete;
    ~DeviceTexture();

    const Vec2i size;
    const Filter filter;

    unsigned Name() const { return name; }
    /// False once its device has gone.
    bool IsLive() const { return bool(device); }

    void Upload(const Bitmap& premultiplied, Vec2i corner = {});

private:
    Handle<Device> device;
    unsigned name = 0;
};

}  // namespace huevella
