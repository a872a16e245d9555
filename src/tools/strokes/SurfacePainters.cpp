/*
 * Turns pointer presses into marks on what the pointer's ray hits first. One component shows a
 * disc at the hit point for a frame; the other two pass the hit's texture coordinate to a
 * material, which keeps it until it is set again. None of them stores the hit itself.
 */
#include "tools/strokes/SurfacePainters.h"

#include "engine/core/Log.h"
#include "tools/strokes/MeshHelper.h"
#include "tools/support/FrameDrawing.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Pointing.h"
#include "tools/support/VectorText.h"

namespace huevella::tools {
namespace {

// Hits within 0.00001 of the world's origin also count as misses, since HitOnTarget reports a miss
// as the origin.
constexpr float ORIGIN_SQUARED_DISTANCE = 1e-10f;

// Only the nearest hit is compared, so another object's collider in front of this one makes it a
// miss.
std::optional<RayHit> PointerHitOn(const SceneObject& object) {
    const std::optional<RayHit> hit = CastRayAtPointer();
    return hit && &hit->collider->Object() == &object ? hit : std::nullopt;
}

}  // namespace

void DrawCircleOnMesh::OnStart() {
    circleMesh = MeshHelper::CreateCircleMesh(circleRadius, circleSegments);
    if (!drawMaterial) drawMaterial = PlainMaterial({1, 0, 0, 1});
}

void DrawCircleOnMesh::OnUpdate() {
    if (!Input::WasPointerPressed()) return;
    const Vec3 point = HitOnTarget();
    if (glm::dot(point, point) < ORIGIN_SQUARED_DISTANCE) return;
    DrawMeshThisFrame(circleMesh, drawMaterial, point);
    Log::Info("Drawing Circle at Position: {}", ToText(point));
}

Vec3 DrawCircleOnMesh::HitOnTarget() const {
    const auto hit = PointerHitOn(Require(targetMeshRenderer, "targetMeshRenderer").Object());
    if (!hit) return {0, 0, 0};
    Log::Info("Hit Position: {}", ToText(hit->point));
    return hit->point;
}

void PainterScript::OnUpdate() {
    if (!Input::IsPointerHeld()) return;
    const std::optional<RayHit> hit = CastRayAtPointer();
    // Other colliders leave the texture coordinate at zero, which would paint at that corner
    // whatever the spot hit.
    if (!hit || !dynamic_cast<MeshCollider*>(hit->collider)) return;
    const auto* renderer = hit->collider->Object().Find<MeshRenderer>();
    // Compares which material it is, not its settings: an equal copy does not count.
    if (!renderer || renderer->material != paintableMaterial) return;

    Log::Write(LogLevel::Info, ToText(hit->textureCoordinate));
    // Two null materials pass the comparison above, so this is where a missing one is caught.
    Require(paintableMaterial, "paintableMaterial")
        .SetVector("_PaintPosition", Vec4(hit->textureCoordinate, 0, 0));
}

void TESTDrawOnMesh::OnUpdate() {
    if (!Input::WasPointerPressed()) return;
    const std::optional<RayHit> hit = PointerHitOn(Object());
    if (!hit) return;
    Material& stamped = Require(material, "material");
    stamped.SetVector("_DrawPosition", Vec4(hit->textureCoordinate, 0, 0));
    stamped.SetTexture("_DrawTex", drawTexture);
    stamped.SetFloat("_DrawSize", drawSize);
}

}  // namespace huevella::tools
