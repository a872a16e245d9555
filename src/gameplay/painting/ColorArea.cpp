/*
 * Builds one paintable area from its config and switches it between its looks. Setup copies the
 * config, shares a single mesh among three filters and adds an edge along the boundary. During a
 * turn PaintController then shows the pattern, swaps it for the paint mask once a colour is
 * picked, and finally fills the background. The materials come from the PaintController of the
 * current GameplayController, so both must exist before a look is changed.
 */
#include "gameplay/painting/ColorArea.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/geometry/MeshUvs.h"
#include "gameplay/geometry/Triangulator.h"
#include "gameplay/level/ColorAreaConfig.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

const PaintController& Painting() {
    return *GameplayController::Instance->paintController;
}

Color RandomColor() {
    return {Random::Float(0, 1), Random::Float(0, 1), Random::Float(0, 1), 1};
}

}  // namespace

void ColorArea::Setup(ColorAreaConfig& config, std::shared_ptr<Mesh> mesh) {
    colorAreaConfig = config;
    boundaryPoints = config.boundaryPoints;
    rightColor = config.rightColor;
    otherColor1 = config.otherColor1;
    otherColor2 = config.otherColor2;
    sortingOrder = config.sortingOrder;
    tolerance = config.tolerance;
    areaPointMultiplier = config.areaPointMultiplier;
    // With level loading off, only the config's values are taken over, and no mesh or edge is
    // made.
    if (!GameplayController::Instance->enableLoadLevel) return;

    BuildMesh(mesh ? std::move(mesh) : MakeMesh(boundaryPoints));
    SetBackgroundColor(WHITE);
    ChangeSortingOrder(sortingOrder);
    drawMeshRenderer->sortingOrder = sortingOrder;
    patternMeshRenderer->sortingOrder = sortingOrder;
    if (!edgeCollider2D) BuildEdge();
    polygonData.points = boundaryPoints;
}

std::shared_ptr<Mesh> ColorArea::MakeMesh(std::span<const Vec2> boundaryPoints) {
    std::vector<Vec3> vertices;
    vertices.reserve(boundaryPoints.size());
    for (Vec2 point : boundaryPoints) vertices.emplace_back(point, 0);

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    // The triangles refer to vertices by index, so the vertices keep the order of the boundary.
    // Normals come last because they depend on both.
    mesh->SetTriangles(Triangulator({boundaryPoints.begin(), boundaryPoints.end()}).Triangulate());
    mesh->SetUvs(CalculateUvs(mesh->Vertices()));
    mesh->RecalculateNormals();
    return mesh;
}

void ColorArea::BuildMesh(std::shared_ptr<Mesh> mesh) {
    backgroundMeshFilter->mesh = mesh;
    drawMeshFilter->mesh = mesh;
    patternMeshFilter->mesh = mesh;
}

void ColorArea::BuildEdge() {
    // The config leaves out the closing point, so it is added to shut the fence: a triangle gives
    // four points. Setup makes the mesh before this, so the triangulator does not get the repeated
    // point.
    boundaryPoints.push_back(boundaryPoints.at(0));
    edgeCollider2D = draw->Add<EdgeCollider>();
    // The fence stays off until TogglePaintMaterial. It is not disabled again afterwards; hiding
    // `draw`, the object that carries it, takes it out of play.
    edgeCollider2D->SetEnabled(false);
    edgeCollider2D->SetPoints(boundaryPoints);
}

std::vector<Vec2> ColorArea::CalculateUvs(std::span<const Vec3> vertices) {
    return MeshBuilderUtils::GetStandardUvsXY(vertices, true, true);
}

void ColorArea::ToggleBlinkingMaterial() {
    // The background would otherwise show along with the pattern. ToggleFillMaterial and
    // ShowWhiteFillArea bring it back.
    backgroundMeshRenderer->SetEnabled(false);
    pattern->SetActive(true);
}

void ColorArea::TogglePaintMaterial() {
    pattern->SetActive(false);
    draw->SetActive(true);
    drawMeshRenderer->material = Painting().PaintMeshMaterial();
    edgeCollider2D->SetEnabled(true);
}

void ColorArea::ToggleFillMaterial(Color selectedColor) {
    backgroundMeshRenderer->SetEnabled(true);
    SetBackgroundColor(selectedColor);
    draw->SetActive(false);
}

void ColorArea::ShowWhiteFillArea() {
    backgroundMeshRenderer->SetEnabled(true);
    SetBackgroundColor(WHITE);
}

void ColorArea::HideColorArea() {
    pattern->SetActive(false);
    draw->SetActive(false);
}

void ColorArea::SetBackgroundColor(Color color) {
    // Each call copies the shared material, since setting the colour on the original would tint
    // every area that uses it.
    const auto material = std::make_shared<Material>(*Painting().PaintBackgroundMaterial());
    material->SetColor("_Color", color);
    backgroundMeshRenderer->material = material;
}

void ColorArea::ChangeSortingOrder(int order) {
    backgroundMeshRenderer->sortingLayer = SortingLayer::Default;
    backgroundMeshRenderer->sortingOrder = order;
}

// Changes only the stored colours; what is already on screen stays until a later step reads them.
void ColorArea::SetRandomColors() {
    rightColor = RandomColor();
    otherColor1 = RandomColor();
    otherColor2 = RandomColor();
}

}  // namespace huevella
