#pragma once

#include <string>
#include <vector>

#include "gameplay/geometry/MeshUvs.h"

namespace huevella::tools {

/// An endless line.
struct Line {
    Vec3 offset{};
    Vec3 direction{};

    Vec3 Evaluate(float t) const { return offset + direction * t; }
    std::string ToString() const;
};

}  // namespace huevella::tools

/// The geometry that the builders share. Angles are radians in the XY plane.
namespace huevella::MeshBuilderUtils {

constexpr float ParallelThreshold = 0.01f;
/// One to four right angles.
constexpr float Right1 = PI / 2;
constexpr float Right2 = PI;
constexpr float Right3 = 3 * PI / 2;
constexpr float Right4 = 2 * PI;
/// The disc inside the texture, from which round parts take their UVs.
constexpr Vec2 UV_CENTER{0.5f, 0.5f};
constexpr float UV_RADIUS = 0.5f;

std::vector<Vec3> QuadVertices();
std::vector<int> QuadTriangles(int c0, int c1, int c2, int c3);
std::vector<Vec2> QuadUvs();

float AreaOfTriangle(Vec3 sideAB, Vec3 sideAC);

/// A quarter turn to the left.
inline Vec3 PerpXY(Vec3 direction) {
    return {-direction.y, direction.x, direction.z};
}

/// Opposite directions and zero vectors count as parallel.
bool IsParallel(Vec3 direction0, Vec3 direction1);
bool IsParallel(const tools::Line& line0, const tools::Line& line1);

/// The (x, y) at which both a·x + b·y + c are 0. Throws unless there is exactly one.
Vec2 SolveLinearEquation(float a0, float b0, float c0, float a1, float b1, float c1);

/// The point of `line0` that is nearest to `line1`; for parallel lines, the offset of `line1`.
/// It is also logged.
Vec3 GetIntersection(const tools::Line& line0, const tools::Line& line1);

Vec2 Circle2(float angle);
Vec3 CircleXY(float angle);

/// How far it is from one angle to the other that way round; negative when clockwise.
float GetAngleBetween(float startAngle, float endAngle, bool anticlockwise);
/// Throws when that is negative or absurdly many.
int GetTriangleCount(float angle, float trianglesPerRevolution);

/// The centre, then `triangleCount` + 1 points on the rim.
std::vector<Vec3> SectorVertices(Vec3 center, float radius, float startAngle, float endAngle,
                                 bool anticlockwise, int triangleCount);
/// The sector of the unit circle from 0 anticlockwise to `angle`.
std::vector<Vec3> SectorVertices(float angle, int triangleCount);
/// For a sector whose centre is the vertex `start`.
std::vector<int> SectorTriangles(int start, int triangleCount, bool anticlockwise);
std::vector<Vec2> SectorUvs(Vec2 center, float radius, float startAngle, float endAngle,
                            int triangleCount, bool anticlockwise);

}  // namespace huevella::MeshBuilderUtils
