/*
 * Turns a mesh and a material into batched triangles. DrawMesh moves the vertices to pixels, tints
 * them and opens a batch with the state that the material implies; then it adds the vertices, the
 * faces that culling leaves, and perhaps a fringe that smooths the outline. Faces and fringe refer
 * to vertices by their place in the batch, so the mesh's vertices must go in first, unbroken and
 * in order.
 */
#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Pixels.h"

namespace huevella {
namespace {

constexpr int STENCIL_MARKS = 255;
constexpr float FRINGE_PIXELS = 1;
constexpr float LONGEST_MITRE = 2;

// The stencil is cleared to 0, so the marks run from 1.
int StencilMark(int reference) {
    // The second step lifts negative remainders: -1 becomes 254 and then mark 255, while 0 and 255
    // both become mark 1.
    return 1 + (reference % STENCIL_MARKS + STENCIL_MARKS) % STENCIL_MARKS;
}

bool IsUniform(std::string_view property) {
    return property != "_Color" && property != "_MainTex" && property != "_StencilRef" &&
           property != "_Cull";
}

DrawState StateOf(const Material& material, const TextureRegion& mainTexture) {
    const Shader& shader = material.GetShader();
    DrawState state{&shader, mainTexture.texture, shader.blend};
    if (shader.stencil != Stencil::Ignore) {
        state.stencilMark = StencilMark(material.GetInt("_StencilRef"));
    }
    for (const auto& [property, value] : material.AllProperties()) {
        if (!IsUniform(property)) continue;
        state.uniforms.emplace(property, value);
        // Putting a texture on the device would disturb the drawing, so it happens beforehand.
        if (const auto texture = material.GetTexture(property)) texture->Whole();
    }
    return state;
}

TextureRegion MainRegion(const Material& material) {
    static const Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
    const std::shared_ptr<Texture> texture = material.MainTexture();
    return texture ? texture->Whole() : white.Whole();
}

Cull CullOf(const Material& material, bool inverted) {
    Cull cull = material.GetShader().cull;
    // An unset property would read as 0 and switch culling off, so the shader's own choice stands
    // unless "_Cull" is present.
    if (material.AllProperties().contains("_Cull")) {
        cull = static_cast<Cull>(std::clamp(material.GetInt("_Cull"), 0, 2));
    }
    if (!inverted || cull == Cull::None) return cull;
    return cull == Cull::Front ? Cull::Back : Cull::Front;
}

// False when all of them face the wrong way.
bool AddFaces(Batcher& batcher, const Mesh& mesh, std::span<const BatchVertex> corners,
              unsigned first, Cull cull) {
    const std::vector<int>& triangles = mesh.Triangles();
    bool any = false;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vec2 start = corners[a].position;
        // Judged from pixel positions, so a mirroring transform turns fronts into backs. A
        // triangle without area counts as a back.
        const bool front = Cross(corners[b].position - start, corners[c].position - start) < 0;
        if (cull == (front ? Cull::Front : Cull::Back)) continue;
        batcher.AddTriangle(first + a, first + b, first + c);
        any = true;
    }
    return any;
}

// A strip outside the rim that fades to nothing. Lying outside, it leaves no seam between two
// meshes that share an edge.
void AddFringe(Batcher& batcher, const Mesh& mesh, std::span<const BatchVertex> corners,
               unsigned first, bool mirrored) {
    std::vector<Vec2> outward(corners.size(), Vec2(0));
    for (const auto [from, to] : mesh.Rim()) {
        const Vec2 along = Direction(corners[to].position - corners[from].position);
        // The mesh lies right of a rim edge, so outward is left, unless mirroring swaps the sides.
        // Halves make two edges in line add up to length 1.
        const Vec2 normal = Vec2(-along.y, along.x) * (mirrored ? -0.5f : 0.5f);
        outward[from] += normal;
        outward[to] += normal;
    }

    const unsigned outer = batcher.NextIndex();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // At a square corner the sum is 0.71 long, so the mitre is 1.41 and both sides of the
        // strip stay one pixel wide. Sharp corners stop at the limit.
        const float mitre = std::min(LONGEST_MITRE, 1 / glm::length(outward[i]));
        const Vec2 offset = Direction(outward[i]) * mitre * FRINGE_PIXELS;
        // Vertices off the rim get one too, so that outer + i always matches first + i.
        batcher.Add({corners[i].position + offset, corners[i].uv, Pixel{}});
    }
    for (const auto [from, to] : mesh.Rim()) {
        batcher.AddQuad(first + from, outer + from, outer + to, first + to);
    }
}

}  // namespace

void Painter::DrawMesh(const Mesh& mesh, const Material& material, bool invertCulling) {
    // Past this line there is at least one vertex, since a mesh's indices are checked against its
    // vertices; corners.front() relies on that.
    if (mesh.Triangles().empty()) return;
    // With a zero zAxis, depth moves nothing on the target and the XY box is enough to test.
    // Otherwise vertices may land outside it.
    const bool inPlane = zAxis == Vec2(0);
    if (inPlane && !CanSee(mesh.Bounds())) return;

    const Color color = material.GetColor("_Color");
    const Pixel tint = Premultiplied(color);
    std::vector<BatchVertex> corners;
    corners.reserve(mesh.Vertices().size());
    for (std::size_t i = 0; const Vec3& vertex : mesh.Vertices()) {
        corners.push_back({ToPixels(Vec2(vertex)) + zAxis * vertex.z,
                           mesh.Uvs().empty() ? Vec2(0) : mesh.Uvs()[i],
                           mesh.Colors().empty() ? tint : Premultiplied(color * mesh.Colors()[i])});
        ++i;
    }

    Rect bounds = Rect::At(corners.front().position);
    for (const BatchVertex& corner : corners) bounds.Include(corner.position);
    if (!batcher.Begin(StateOf(material, MainRegion(material)),
                       Grown(bounds, LONGEST_MITRE * FRINGE_PIXELS))) {
        return;
    }

    const unsigned first = batcher.NextIndex();
    for (const BatchVertex& corner : corners) batcher.Add(corner);
    const bool drawn = AddFaces(batcher, mesh, corners, first, CullOf(material, invertCulling));
    // The rim is an outline in XY, so it fits only a mesh whose vertices share one Z.
    if (drawn && material.GetShader().smoothEdges && mesh.IsFlat()) {
        AddFringe(batcher, mesh, corners, first, Cross(xAxis, yAxis) < 0);
    }
}

}  // namespace huevella
