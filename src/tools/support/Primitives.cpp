/*
 * Builds the simple shapes of the tools: a mesh is made from computed or listed vertices, shown on
 * a new object with a plain material, and matched with a collider. A marker is a sphere that is
 * then moved, shrunk and lifted to the popup layer.
 */
#include "tools/support/Primitives.h"

#include "tools/support/Colliders.h"
#include "tools/support/MeshServices.h"

namespace huevella::tools {
namespace {

constexpr int MERIDIANS = 16;
constexpr int BANDS = 4;
constexpr float MARKER_SCALE = 0.1f;
constexpr Color SPHERE_COLOR = Color::Hex(0xff4fa3);

// Its poles lie on the Z axis, so that a camera sees the round equator as its outline.
std::shared_ptr<Mesh> SphereMesh() {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    // Five rings of 16 vertices bound the four bands, which makes 80 vertices. Both pole rings
    // collapse to a point, yet keep all 16 so that the index arithmetic is the same in every band.
    for (int band = 0; band <= BANDS; ++band) {
        const float latitude = PI * float(band) / BANDS;
        for (int meridian = 0; meridian < MERIDIANS; ++meridian) {
            const float longitude = 2 * PI * float(meridian) / MERIDIANS;
            const Vec2 around = Vec2(std::cos(longitude), std::sin(longitude)) * std::sin(latitude);
            vertices.push_back(Vec3(around, std::cos(latitude)) / 2.0f);
            // The last ring only closes the band before it. Triangles from here would point past
            // the end of the vertices.
            if (band == BANDS) continue;
            const int here = band * MERIDIANS + meridian;
            // The remainder joins meridian 15 back to meridian 0 of the same ring.
            const int next = band * MERIDIANS + (meridian + 1) % MERIDIANS;
            triangles.insert(triangles.end(), {here, here + MERIDIANS, next + MERIDIANS, here,
                                               next + MERIDIANS, next});
        }
    }
    return MakeMesh(std::move(vertices), std::move(triangles));
}

}  // namespace

std::shared_ptr<Mesh> QuadMesh() {
    // Both triangles run the same way round, so the two halves face the same side.
    return MakeMesh({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
                    {0, 2, 1, 2, 3, 1}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}

SceneObject& CreateQuad(std::string name) {
    const std::shared_ptr<Mesh> quad = QuadMesh();
    SceneObject& object = SceneObject::Create(std::move(name));
    ShowMesh(object, quad, PlainMaterial(WHITE));
    object.Add<MeshCollider>().mesh = quad;
    return object;
}

SceneObject& CreateSphere(std::string name) {
    // Built at the first call and then shared by all spheres, so a change to this mesh would show
    // on each of them.
    static const std::shared_ptr<Mesh> sphere = SphereMesh();
    const std::shared_ptr<Material> material = PlainMaterial(SPHERE_COLOR);
    SceneObject& object = SceneObject::Create(std::move(name));
    ShowMesh(object, sphere, material);
    object.Add<SphereCollider>();
    return object;
}

SceneObject& CreateMarker(Vec2 position, std::string name) {
    SceneObject& marker = CreateSphere(std::move(name));
    marker.SetPosition({position, 0});
    marker.SetLocalScale(MARKER_SCALE);
    marker.Get<MeshRenderer>().sortingLayer = SortingLayer::Popup;
    return marker;
}

}  // namespace huevella::tools
