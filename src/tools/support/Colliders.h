#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Copyable.h"

namespace huevella::tools {

class Collider;

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct RayHit {
    Collider* collider = nullptr;
    /// In lengths of the ray's direction.
    float distance = 0;
    Vec3 point{};
    /// Zero unless a mesh with UVs was hit.
    Vec2 textureCoordinate{};
};

/// The nearest running collider along a ray in the world.
std::optional<RayHit> CastRay(const Ray& ray);

/// A solid that rays can hit.
class Collider : public Component {
public:
    /// For a ray in the object's own space: the distance and the texture coordinate.
    virtual std::optional<RayHit> Intersect(const Ray& ray) const = 0;
};

/// Its triangles are hit from either side.
class MeshCollider final : public Copyable<MeshCollider, Collider> {
public:
    std::shared_ptr<Mesh> mesh;

    std::optional<RayHit> Intersect(const Ray& ray) const override;
};

class SphereCollider final : public Copyable<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    std::optional<RayHit> Intersect(const Ray& ray) const override;
};

/// Closed paths in its object's XY plane.
class PolygonCollider final : public Copyable<PolygonCollider> {
public:
    std::vector<std::vector<Vec2>> paths;

    /// The first path; none when there is no path.
    std::vector<Vec2> Points() const { return paths.empty() ? std::vector<Vec2>() : paths[0]; }
    void SetPoints(std::vector<Vec2> points);

    /// Each path filled, in the object's own space.
    std::shared_ptr<Mesh> CreateMesh() const;
};

}  // namespace huevella::tools
