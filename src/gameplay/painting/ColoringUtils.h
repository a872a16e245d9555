#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

class Camera;
class Material;
class Mesh;
class RenderTexture;

/// Drawing into render textures, at once.
namespace ColoringUtils {

/// Makes all of it transparent.
void ClearRenderTexture(RenderTexture& renderTexture);

/// Draws over what the texture holds, or over `clearColor` when `clear` is set. The two matrices
/// alone place the mesh; `overrideCamera` has no say.
void DrawMeshIntoRT(RenderTexture& rt, const Mat4& objectMatrix, const Mat4& projectionMatrix,
                    const Mesh& mesh, const Material& material, bool invertCulling = false,
                    bool clear = false, Color clearColor = TRANSPARENT,
                    const Camera* overrideCamera = nullptr);

/// The same, with the unit square standing for the whole texture.
void BlitMesh(RenderTexture& rt, const Mat4& objectMatrix, const Mesh& mesh,
              const Material& material, bool invertCulling = false, bool clear = false,
              Color clearColor = TRANSPARENT);

}  // namespace ColoringUtils
}  // namespace huevella
