#pragma once

#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tools/support/EditorHooks.h"

namespace huevella::tools {

/// The plane that a mesh lies in, if it has one.
enum class MeshType { XYZ, XY, XZ };

enum class GLColor { Red, Orange, Yellow, Green, Blue, Purple, Magenta, Black, White };

/// The dots and arrows that a builder leaves while it works, in its object's own space.
class GeometryDebug {
public:
    static constexpr Color Color255(int r, int g, int b, int a) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    void AddDotXY(Vec3 position, GLColor color);
    void AddArrow(Vec3 position, Vec3 direction, GLColor color);
    void Clear();

    void Draw(Markers& markers, const SceneObject& transform, MeshType meshType) const;
    /// These two take world positions.
    static void DrawDot(Markers& markers, Vec3 position, float radius, Color color,
                        MeshType meshType);
    static void DrawArrow(Markers& markers, Vec3 position, Vec3 direction, float size, Color color);

    std::vector<Vec3> dotPositions;
    std::vector<GLColor> dotColors;
    std::vector<Vec3> arrowPositions;
    std::vector<Vec3> arrowDirections;
    std::vector<GLColor> arrowColors;
    /// In the order of `GLColor`.
    std::array<Color, 9> colorMap{
        Color255(255, 70, 70, 255), Color255(255, 150, 0, 255),  Color255(255, 255, 60, 255),
        Color255(150, 220, 0, 255), Color255(25, 174, 255, 255), Color255(186, 0, 255, 255),
        Color255(255, 0, 193, 255), Color255(0, 0, 0, 255),      Color255(255, 255, 255, 255)};

private:
    float radius = 0.1f;
};

}  // namespace huevella::tools
