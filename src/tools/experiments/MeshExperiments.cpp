/*
 * Tries out ways to make, combine and simplify meshes, and to pair two materials through the
 * stencil. Each method starts from what is assigned to its component or found on its object, and
 * leaves the result on that object or, for SpriteMaskTest, on a newly spawned one.
 */
#include "tools/experiments/MeshExperiments.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tools/experiments/Placeholders.h"
#include "tools/support/Colliders.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Require.h"

namespace huevella::tools {
namespace {

constexpr int STENCIL_REFERENCES = 255;

// Works on a copy, so the assigned material and whatever else uses it keep their colour and
// stencil value. Alpha stays at 1.
std::shared_ptr<Material> RandomlyColouredCopy(const Material& original, int stencilReference) {
    auto copy = std::make_shared<Material>(original);
    copy->SetInt("_StencilRef", stencilReference);
    copy->SetColor("_Color", {Random::Float(0, 1), Random::Float(0, 1), Random::Float(0, 1), 1});
    return copy;
}

}  // namespace

void TESTCombineMesh::TEST() {
    if (meshFilters.empty()) return Log::Error("No mesh filters are assigned.");
    std::vector<PlacedMesh> parts;
    for (const Handle<MeshFilter>& entry : meshFilters) {
        const SceneObject& object = Require(entry, "A mesh filter").Object();
        // Each mesh is paired with its own transform, so parts that lie apart in the world stay
        // apart when combined.
        parts.push_back({MeshOn(object), object.LocalToWorld()});
    }
    const std::shared_ptr<Mesh> combined = CombineMeshes(parts);
    OptimiseMesh(*combined);
    // Assigned last, so this object's own filter may also be among the parts.
    MeshFilterOf(Object()).mesh = combined;
}

void CreateMeshFromPolygon::Create(Color /*color*/) {
    const auto* collider = Object().Find<PolygonCollider>();
    if (!collider) return;
    mesh = collider->CreateMesh();
    OptimiseMesh(*mesh);
    meshRenderer = ShowMesh(Object(), mesh, nullptr);
}

void SimplifyMeshComponent::Simplify() {
    auto* filter = Object().Find<MeshFilter>();
    // Without a filter or a mesh nothing happens; otherwise the filter gets a new mesh in place of
    // the old one.
    if (filter && filter->mesh) filter->mesh = SimplifyMesh(*filter->mesh, quality);
}

void SpriteMaskTest::CreateNewMesh() {
    if (!colorAreaObj) throw std::invalid_argument("colorAreaObj is missing");
    // Drawn once and given to both copies, so that background and texture refer to the same
    // stencil value.
    const int reference = Random::Int(0, STENCIL_REFERENCES);
    auto background =
        RandomlyColouredCopy(Require(backgroundMaterial, "backgroundMaterial"), reference);
    auto texture = RandomlyColouredCopy(Require(textureMaterial, "textureMaterial"), reference);

    // Spawned only after both materials were found, so a missing one leaves no stray object in the
    // scene.
    SceneObject& object = Spawn(colorAreaObj);
    const TestColorArea& area = Require(object.Find<TestColorArea>(), "The TestColorArea");
    Require(area.color1, "color1").material = std::move(background);
    Require(area.color2, "color2").material = std::move(texture);
    // The counter goes up once and both parts get the result: with i at 4 both are drawn at 5, and
    // the next call's at 6, above these.
    area.color1->sortingOrder = area.color2->sortingOrder = ++i;
    object.SetPosition({Random::Int(-1, 1), Random::Int(-1, 1), 0});
}

}  // namespace huevella::tools
