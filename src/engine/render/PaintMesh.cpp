#include <algorithm>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Pixels.h"

namespace huevella {
namespace {

constexpr int STENCIL_MARKS = 255;
constexpr float FRINGE_PIXELS = 1;
constexpr float STRAY_PIXELS = 0.5f;
constexpr float LONGEST_MITRE = 2;

// The stencil is cleared to 0, so the marks run from 1.
int StencilMark(int reference) {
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
        const bool front = Cross(corners[b].position - start, corners[c].position - start) < 0;
        if (cull == (front ? Cull::Front : Cull::Back)) continue;
        batcher.AddTriangle(first + a, first + b, first + c);
        any = true;
    }
    return any;
}

// The corners of a rim that the eye needs. On a finely divided curve that is one in several.
std::vector<BatchVertex> Thinned(std::span<const int> rim, std::span<const BatchVertex> corners) {
    std::vector<BatchVertex> kept{corners[rim.front()]};
    Vec2 heading{};
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const BatchVertex& here = corners[rim[i]];
        const Vec2 next = corners[rim[i + 1 < rim.size() ? i + 1 : 0]].position;
        if (heading == Vec2(0)) heading = Direction(here.position - kept.back().position);
        const bool strays = std::abs(Cross(heading, next - kept.back().position)) > STRAY_PIXELS;
        if (!strays && glm::dot(heading, next - here.position) >= 0) continue;
        kept.push_back(here);
        heading = {};
    }
    return kept;
}

// A strip outside the rim that fades to nothing. Lying outside, it leaves no seam between two
// meshes that share an edge.
void AddFringe(Batcher& batcher, std::span<const int> rim, std::span<const BatchVertex> corners,
               bool mirrored) {
    const std::vector<BatchVertex> kept = Thinned(rim, corners);
    const auto count = static_cast<unsigned>(kept.size());
    // Where it cuts corners it reaches a little way in, so that no gap opens.
    const float inset = count < rim.size() ? STRAY_PIXELS / 2 : 0;

    const unsigned first = batcher.NextIndex();
    Vec2 in = Direction(kept.front().position - kept.back().position);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned next = i + 1 < count ? i + 1 : 0;
        const auto& [position, uv, tint] = kept[i];
        const Vec2 out = Direction(kept[next].position - position);
        const Vec2 along = (std::exchange(in, out) + out) * (mirrored ? -0.5f : 0.5f);
        const float mitre = std::min(LONGEST_MITRE, 1 / glm::length(along));
        const Vec2 outward = Direction(Vec2(-along.y, along.x)) * mitre;
        batcher.Add({position - outward * inset, uv, tint});
        batcher.Add({position + outward * FRINGE_PIXELS, uv, Pixel{}});
        batcher.AddQuad(first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
    }
}

}  // namespace

void Painter::DrawMesh(const Mesh& mesh, const Material& material, bool invertCulling) {
    if (mesh.Triangles().empty()) return;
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
    if (!drawn || !material.GetShader().smoothEdges || !mesh.IsFlat()) return;
    for (const std::vector<int>& rim : mesh.Rims()) {
        AddFringe(batcher, rim, corners, Cross(xAxis, yAxis) < 0);
    }
}

}  // namespace huevella
