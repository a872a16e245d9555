/*
 * Draws a mesh straight into a render texture, with the placing left entirely to the matrices
 * passed in. BlitMesh supplies a fixed projection and hands the rest to DrawMeshIntoRT.
 */
#include "gameplay/painting/ColoringUtils.h"

#include "engine/render/Immediate.h"
#include "engine/render/Texture.h"

namespace huevella::ColoringUtils {

void ClearRenderTexture(RenderTexture& renderTexture) {
    renderTexture.Clear(TRANSPARENT);
}

void DrawMeshIntoRT(RenderTexture& rt, const Mat4& objectMatrix, const Mat4& projectionMatrix,
                    const Mesh& mesh, const Material& material, bool invertCulling, bool clear,
                    Color clearColor, const Camera* /*overrideCamera*/) {
    // Clearing has to come first, or it would wipe out the mesh.
    if (clear) rt.Clear(clearColor);
    Immediate::DrawMesh(rt, mesh, material, objectMatrix, projectionMatrix, invertCulling);
}

void BlitMesh(RenderTexture& rt, const Mat4& objectMatrix, const Mesh& mesh,
              const Material& material, bool invertCulling, bool clear, Color clearColor) {
    // A mesh point at (0.5, 0.5) after `objectMatrix` lands in the middle of the texture.
    const Mat4 unitSquare = Immediate::Orthographic({{0, 0}, {1, 1}}, -100, 100);
    DrawMeshIntoRT(rt, objectMatrix, unitSquare, mesh, material, invertCulling, clear, clearColor);
}

}  // namespace huevella::ColoringUtils
