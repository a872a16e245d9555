/*
 * Describes the engine's own components that the tools rely on, so that they can be set up by name
 * as well. Most fields map straight to a member; a setter stands in where the value has another
 * form than the member or has to pass through a method.
 */
#include "engine/geometry/Spline.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/shapes/Polyline.h"
#include "engine/ui/UiRect.h"
#include "tools/editor/ComponentType.h"
#include "tools/support/Colliders.h"

namespace huevella::tools {
namespace {

// Replaces the line's points: giving three to a line that had five leaves three. Each position is
// wrapped in a point of the polyline, whose other members keep their defaults.
void SetPolylinePoints(Polyline& line, const std::vector<Vec3>& points) {
    line.points.clear();
    for (const Vec3 point : points) line.points.push_back({point});
}

}  // namespace

std::vector<ComponentType> SupportingTypes() {
    // The size of a UiRect is applied around the object's position at that moment, so the object
    // should be in place before the size is set.
    return {
        Describe<MeshFilter>("MeshFilter").With("mesh", &MeshFilter::mesh),
        Describe<MeshRenderer>("MeshRenderer")
            .With("material", &MeshRenderer::material)
            .With("sortingOrder", &MeshRenderer::sortingOrder),
        Describe<SpriteRenderer>("SpriteRenderer")
            .With("sprite", &SpriteRenderer::sprite)
            .With("sortingOrder", &SpriteRenderer::sortingOrder),
        Describe<Polyline>("Polyline")
            .WithSetter<std::vector<Vec3>>("points", SetPolylinePoints)
            .With("thickness", &Polyline::thickness)
            .With("closed", &Polyline::closed),
        Describe<Spline>("Spline").WithSetter<Curve>("curve", &Spline::SetCurve),
        Describe<UiRect>("UiRect").WithSetter<Vec2>(
            "size", [](UiRect& rect, Vec2 size) { rect.Center(size, rect.Object().Position()); }),
        Describe<Camera>("Camera").With("orthographicSize", &Camera::orthographicSize),
        Describe<Body>("Body"),
        Describe<PolygonCollider>("PolygonCollider").With("paths", &PolygonCollider::paths),
        Describe<MeshCollider>("MeshCollider").With("mesh", &MeshCollider::mesh),
    };
}

}  // namespace huevella::tools
