/*
 * Each drawing call sets up a batcher for the target and a painter over it, passes the painter to
 * a small function, and flushes before returning, so nothing stays queued between calls.
 */
#include "engine/render/Immediate.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Painter.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"

namespace huevella::Immediate {
namespace {

template <class Paint>
void PaintInto(RenderTexture& target, const Mat4& projection, Paint paint) {
    if (!Device::Current) return;
    Batcher batcher(target.GetSurface());
    Painter painter(batcher, projection);
    paint(painter);
    batcher.Flush();
}

}  // namespace

Mat4 Orthographic(const Rect& view, float nearClip, float farClip) {
    // Left-handed, with +Z away from the viewer; depth runs from -1 at nearClip to 1 at farClip.
    return glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, nearClip, farClip);
}

void DrawMesh(RenderTexture& target, const Mesh& mesh, const Material& material,
              const Mat4& objectMatrix, const Mat4& projection, bool invertCulling) {
    PaintInto(target, projection, [&](Painter& painter) {
        painter.SetTransform(objectMatrix);
        painter.DrawMesh(mesh, material, invertCulling);
    });
}

void DrawTexture(RenderTexture& target, const Texture& texture, const Rect& pixels) {
    // One unit of this view is one pixel, so the box needs no conversion.
    PaintInto(target, Orthographic({{0, 0}, target.Size()}),
              [&](Painter& painter) { painter.DrawTexture(texture, pixels); });
}

}  // namespace huevella::Immediate
