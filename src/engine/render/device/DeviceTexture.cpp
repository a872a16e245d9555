/*
 * Makes, fills and deletes one RGBA texture with a single level, tied to the device that was
 * current when it was made.
 */
#include "engine/render/device/DeviceTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/device/Device.h"

namespace huevella {

DeviceTexture::DeviceTexture(Vec2i size, Filter filter)
    : size(size), filter(filter), device(Device::Current) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);

    // There are no further levels, so the shrinking filter must not be one that asks for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

DeviceTexture::~DeviceTexture() {
    // Without its device the name is void, and a newer context may have given the same number to
    // another texture.
    if (IsLive()) glDeleteTextures(1, &name);
}

void DeviceTexture::Upload(const Bitmap& premultiplied, Vec2i corner) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, premultiplied.width, premultiplied.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.pixels.data());
}

}  // namespace huevella
