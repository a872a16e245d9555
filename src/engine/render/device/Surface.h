#pragma once

#include <optional>

#include "engine/render/device/DeviceTexture.h"

namespace huevella {

/// Pixels to draw into, with a stencil: the screen's or a render texture's. It starts transparent.
class Surface {
public:
    Surface(Vec2i size, int samples);
    ~Surface();

    bool IsLive() const { return texture.IsLive(); }
    Rect Box() const { return {{0, 0}, size}; }

    /// Makes it the target of what is drawn next, without a scissor.
    void Bind();
    /// It must be bound, and have no scissor.
    void Clear(Color color);
    void NoteDrawn(const Rect& pixels);

    /// Its pixels as a texture.
    TextureRegion Resolved();
    /// The colours come multiplied by their opacity.
    Bitmap Read();
    /// Scales it into a box of the window, with black around it.
    void ShowInWindow(const Rect& box);

private:
    unsigned AttachStorage(unsigned format, unsigned attachment, int samples);
    unsigned DrawnFramebuffer() const { return multisampled ? multisampled : plain; }

    Vec2i size;
    DeviceTexture texture;
    unsigned plain = 0;
    unsigned multisampled = 0;
    unsigned colorStorage = 0;
    unsigned stencilStorage = 0;
    std::optional<Rect> unresolved;
};

}  // namespace huevella
