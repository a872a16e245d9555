/*
 * Collects coloured dots and arrows in local space and draws them later through the transform of
 * the object they belong to. Positions and colours sit in parallel lists that the two add methods
 * keep equally long, and `Draw` pairs them by index.
 */
#include "tools/builders/GeometryDebug.h"

#include "tools/builders/MeshBuilderUtils.h"

namespace huevella::tools {
namespace {

constexpr float ARROW_LENGTH = 0.5f;
constexpr float ARROW_HEAD_SHARE = 0.25f;

}  // namespace

void GeometryDebug::AddDotXY(Vec3 position, GLColor color) {
    dotPositions.push_back(position);
    dotColors.push_back(color);
}

void GeometryDebug::AddArrow(Vec3 position, Vec3 direction, GLColor color) {
    arrowPositions.push_back(position);
    arrowDirections.push_back(direction);
    arrowColors.push_back(color);
}

void GeometryDebug::Clear() {
    dotPositions.clear();
    dotColors.clear();
    arrowPositions.clear();
    arrowDirections.clear();
    arrowColors.clear();
}

// Positions go through the whole transform, but directions are only rotated. Sizes follow the
// absolute world scale along x alone, so at a scale of 2 an arrow of 0.5 is drawn 1 long, and a
// mirrored object keeps positive sizes.
void GeometryDebug::Draw(Markers& markers, const SceneObject& transform, MeshType meshType) const {
    const float scale = std::abs(transform.WorldScale().x);
    const auto colorOf = [this](GLColor color) { return colorMap.at(std::size_t(color)); };
    for (std::size_t i = 0; i < dotPositions.size(); ++i) {
        DrawDot(markers, transform.ToWorld(dotPositions[i]), radius * scale, colorOf(dotColors[i]),
                meshType);
    }
    for (std::size_t i = 0; i < arrowPositions.size(); ++i) {
        DrawArrow(markers, transform.ToWorld(arrowPositions[i]),
                  transform.Rotation() * arrowDirections[i], ARROW_LENGTH * scale,
                  colorOf(arrowColors[i]));
    }
}

void GeometryDebug::DrawDot(Markers& markers, Vec3 position, float radius, Color color,
                            MeshType meshType) {
    if (meshType != MeshType::XZ) return markers.Dot(position, radius, color);
    // A disc in that plane is seen edge on.
    markers.Segment(position - Vec3(radius, 0, 0), position + Vec3(radius, 0, 0), color);
}

// Three segments that meet at the tip: the shaft from `position`, and two strokes that form the
// head. The strokes end a quarter of the arrow's length behind the tip, one on either side of the
// shaft.
void GeometryDebug::DrawArrow(Markers& markers, Vec3 position, Vec3 direction, float size,
                              Color color) {
    const Vec3 tip = position + direction * size;
    const Vec3 back = -direction * size * ARROW_HEAD_SHARE;
    const Vec3 side = MeshBuilderUtils::PerpXY(back) / 2.0f;
    for (const Vec3 end : {position, tip + back + side, tip + back - side}) {
        markers.Segment(tip, end, color);
    }
}

}  // namespace huevella::tools
