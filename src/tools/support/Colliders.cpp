/*
 * Finds what a ray hits by asking each running collider in turn, and turns polygon paths into
 * meshes. CastRay takes a world ray, CastAt moves it into the collider's own space for Intersect,
 * and the nearest answer wins. Distances are counted in lengths of the ray's direction throughout,
 * which makes them comparable between colliders of different scale.
 */
#include "tools/support/Colliders.h"

#include <glm/gtx/intersect.hpp>

#include "gameplay/geometry/Triangulator.h"
#include "tools/support/AllRunning.h"
#include "tools/support/MeshServices.h"

namespace huevella::tools {
namespace {

std::optional<RayHit> CastAt(Collider& collider, const Ray& ray) {
    const Mat4& toWorld = collider.Object().LocalToWorld();
    // A scale of zero on an axis leaves no inverse, so such an object cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;

    const Mat4 toLocal = glm::inverse(toWorld);
    // The direction is not normalised after the move, so the local distance holds in the world
    // too. For a sphere of radius 0.5 scaled by 2, a ray from z = -5 along +Z starts locally at
    // -2.5 with direction 0.5; it hits after 2 / 0.5 = 4, at world z = -1.
    std::optional<RayHit> hit =
        collider.Intersect({toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)});
    if (!hit) return std::nullopt;
    return RayHit{&collider, hit->distance, ray.At(hit->distance), hit->textureCoordinate};
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray) {
    std::optional<RayHit> nearest;
    for (Collider* collider : AllRunning<Collider>()) {
        const std::optional<RayHit> hit = CastAt(*collider, ray);
        // At equal distances the collider found first stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::optional<RayHit> MeshCollider::Intersect(const Ray& ray) const {
    if (!mesh) return std::nullopt;
    const std::vector<int>& triangles = mesh->Triangles();
    const std::vector<Vec3>& points = mesh->Vertices();
    const std::vector<Vec2>& uvs = mesh->Uvs();

    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        Vec2 weights{};
        float distance = 0;
        const bool crosses = glm::intersectRayTriangle(ray.origin, ray.direction, points[a],
                                                       points[b], points[c], weights, distance);
        // A negative distance lies behind the ray's origin.
        if (!crosses || distance < 0 || (nearest && distance >= nearest->distance)) continue;
        nearest = RayHit{.distance = distance};
        if (uvs.empty()) continue;
        // The weights belong to b and c, and a has the rest: 0.25 and 0.5 leave 0.25 for a.
        nearest->textureCoordinate =
            uvs[a] + (uvs[b] - uvs[a]) * weights.x + (uvs[c] - uvs[a]) * weights.y;
    }
    return nearest;
}

std::optional<RayHit> SphereCollider::Intersect(const Ray& ray) const {
    const float length = glm::length(ray.direction);
    float distance = 0;
    // GLM needs a unit direction here, so the distance comes back in units of space and is divided
    // by the length again below.
    if (!glm::intersectRaySphere(ray.origin, ray.direction / length, Vec3(0), radius * radius,
                                 distance)) {
        return std::nullopt;
    }
    return RayHit{.distance = distance / length};
}

// Replaces the first path only; any others stay.
void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    if (paths.empty()) paths.emplace_back();
    paths[0] = std::move(points);
}

std::shared_ptr<Mesh> PolygonCollider::CreateMesh() const {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (const std::vector<Vec2>& path : paths) {
        const int first = static_cast<int>(vertices.size());
        for (const Vec2 point : path) vertices.emplace_back(point, 0);
        // Each path's indices count from 0: after a path of 4 points, index 0 of the next becomes
        // 4.
        for (const int index : Triangulator(path).Triangulate()) triangles.push_back(first + index);
    }
    return MakeMesh(std::move(vertices), std::move(triangles));
}

}  // namespace huevella::tools
