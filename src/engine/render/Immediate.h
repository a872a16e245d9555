#pragma once

#include "engine/core/Math.h"

namespace huevella {

class Material;
class Mesh;
class RenderTexture;
class Texture;

/// Drawing into a render texture at once, over what it holds. Every call names its target, so there
/// is no state to save and restore. Without a display these do nothing.
namespace Immediate {

/// The projection that takes this box to the whole target.
Mat4 Orthographic(const Rect& view, float nearClip = -100, float farClip = 1000);

void DrawMesh(RenderTexture& target, const Mesh& mesh, const Material& material,
              const Mat4& objectMatrix, const Mat4& projection, bool invertCulling = false);

/// Stretches the texture over a box of the target's pixels.
void DrawTexture(RenderTexture& target, const Texture& texture, const Rect& pixels);

}  // namespace Immediate
}  // namespace huevella
