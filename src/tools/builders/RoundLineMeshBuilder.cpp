/*
 * Builds a thick line as separate parts, each with indices from 0, and joins them with
 * MeshData::Combine: the band first, then the caps of an open line, then the fans. CalculateJoin
 * works out each bend twice, for the band's cross-sections and for the fan, so both use the same
 * arc ends. Point takes its index modulo the number of points, which lets a closed line treat the
 * bend at Count() as the one at point 0.
 */
#include "tools/builders/RoundLineMeshBuilder.h"

#include "engine/core/Log.h"
#include "tools/builders/MeshBuilderExtensions.h"
#include "tools/builders/MeshBuilderUtils.h"
#include "tools/support/VectorText.h"

namespace huevella::tools {

using namespace MeshBuilderExtensions;
using namespace MeshBuilderUtils;

namespace {

constexpr int VERTICES_PER_SEGMENT = 6;

// The band's vertices from `first` on, going round to the start of the list where it ends.
std::vector<int> BandTriangles(int segmentCount, int first) {
    const int vertexCount = segmentCount * VERTICES_PER_SEGMENT;
    std::vector<int> triangles;
    // Each step joins a start section, v to v + 2, to an end section, v + 3 to v + 5, with one
    // quad above the centre line and one below.
    for (int v = first; v < vertexCount; v += VERTICES_PER_SEGMENT) {
        AddAll(triangles, QuadTriangles(v + 1, v + 4, v + 3, v));
        AddAll(triangles, QuadTriangles(v + 2, v + 5, v + 4, v + 1));
    }
    // Only a closed band runs past the end: 3 points give 18 vertices, and the last step, at 15,
    // uses 15 to 20, of which 18 to 20 become 0 to 2.
    for (int& index : triangles) index %= vertexCount;
    return triangles;
}

void AddSection(std::vector<Vec3>& band, const std::array<Vec3, 3>& section) {
    Add3(band, section[0], section[1], section[2]);
}

}  // namespace

MeshData RoundLineMeshBuilder::GetMeshData() {
    // Has to come first, because the steps below take the first and last points and divide by the
    // number of points.
    RequirePoints(points, loop ? 3 : 2);
    std::vector<MeshData> parts;
    parts.push_back(loop ? CalculateQuadsLoop() : CalculateQuads());
    if (!loop) Add2(parts, CalculateStartCap(), CalculateEndCap());
    std::ranges::move(loop ? CalculateJointFansLoop() : CalculateJointFans(),
                      std::back_inserter(parts));
    return MeshData::Combine(parts);
}

// Shifts both segments by half the width and intersects their inner edges. With width 2 and the
// points (0, 0), (4, 0) and (4, 4) the line turns left, so the arc runs from (4, -1) to (5, 0) and
// the inner edges meet at (3, 1).
RoundLineMeshBuilder::Join RoundLineMeshBuilder::CalculateJoin(Vec3 p0, Vec3 p1, Vec3 p2) {
    const Vec3 in = Direction(p1 - p0);
    const Vec3 out = Direction(p2 - p1);
    const bool fanAtTop = PerpDotXY(in, out) < 0;
    const float outward = fanAtTop ? width / 2 : -width / 2;
    const Vec3 outerIn = PerpXY(in) * outward;
    const Vec3 outerOut = PerpXY(out) * outward;

    // Where the line goes straight on, the edges are parallel and the result is the offset of the
    // second: the inner point straight across from the arc's end.
    const Vec3 intersection = GetIntersection({p0 - outerIn, in}, {p1 - outerOut, out});
    DebugAddDotXY(intersection, GLColor::Yellow);
    return {fanAtTop, intersection, p1 + outerIn, p1 + outerOut};
}

float RoundLineMeshBuilder::PerpDotXY(Vec3 v1, Vec3 v2) {
    // In the plane this is v1.x * v2.y - v1.y * v2.x, so (1, 0) and (0, 1) give 1.
    return glm::dot(v2, PerpXY(v1));
}

Vec3 RoundLineMeshBuilder::Upward(int segment) const {
    return PerpXY(Direction(Point(segment + 1) - Point(segment)));
}

RoundLineMeshBuilder::CrossSection RoundLineMeshBuilder::EndSection(Vec3 point, Vec3 upward) const {
    return {point + upward * (width / 2), point, point - upward * (width / 2)};
}

// The first closes the segment that ends at the bend, and the second opens the next.
std::array<RoundLineMeshBuilder::CrossSection, 2> RoundLineMeshBuilder::SectionsAtBend(int index) {
    const Vec3 center = Point(index);
    const Join join = CalculateJoin(Point(index - 1), center, Point(index + 1));
    const auto through = [&](Vec3 outer) {
        // The order stays upper, centre, lower, as BandTriangles expects, whichever side is the
        // outer one.
        return join.fanAtTop ? CrossSection{outer, center, join.intersection}
                             : CrossSection{join.intersection, center, outer};
    };
    // Both share the centre and the inner point and differ in the outer one; the wedge between
    // them is left to the fan.
    return {through(join.fanStart), through(join.fanEnd)};
}

MeshData RoundLineMeshBuilder::CalculateQuads() {
    return {CalculateQuadVertices(), CalculateQuadTriangles(), CalculateQuadUvs(false)};
}

MeshData RoundLineMeshBuilder::CalculateQuadsLoop() {
    return {CalculateQuadVerticesLoop(), CalculateQuadTrianglesLoop(), CalculateQuadUvs(true)};
}

std::vector<Vec3> RoundLineMeshBuilder::CalculateQuadVertices() {
    std::vector<Vec3> band;
    AddSection(band, EndSection(points.front(), Upward(0)));
    for (int bend = 1; bend < Count() - 1; ++bend) {
        for (const CrossSection& section : SectionsAtBend(bend)) AddSection(band, section);
    }
    AddSection(band, EndSection(points.back(), Upward(Count() - 2)));
    return band;
}

std::vector<Vec3> RoundLineMeshBuilder::CalculateQuadVerticesLoop() {
    std::vector<Vec3> band;
    // Starting at bend 1 puts the end of segment 0 first in the list; the last bend, at point 0,
    // adds the start of that segment.
    for (int bend = 1; bend <= Count(); ++bend) {
        for (const CrossSection& section : SectionsAtBend(bend)) {
            AddSection(band, section);
            Log::Info("{} {} {}", ToText(section[0]), ToText(section[1]), ToText(section[2]));
        }
    }
    return band;
}

std::vector<int> RoundLineMeshBuilder::CalculateQuadTriangles() const {
    return BandTriangles(Count() - 1, 0);
}

// A closed band begins with the end of its first segment.
std::vector<int> RoundLineMeshBuilder::CalculateQuadTrianglesLoop() const {
    return BandTriangles(Count(), VERTICES_PER_SEGMENT / 2);
}

std::vector<Vec2> RoundLineMeshBuilder::CalculateQuadUvs(bool closed) const {
    std::vector<Vec2> uvs;
    // There are two sections for each segment: 3 points give 4 when open and 6 when closed.
    for (int section = 0; section < 2 * (closed ? Count() : Count() - 1); ++section) {
        Add3(uvs, Vec2(0.5f, 1), UV_CENTER, Vec2(0.5f, 0));
    }
    return uvs;
}

MeshData RoundLineMeshBuilder::CalculateStartCap() const {
    return Cap(points.front(), Upward(0), true);
}

MeshData RoundLineMeshBuilder::CalculateEndCap() const {
    return Cap(points.back(), Upward(Count() - 2), false);
}

// Both run from the upper side to the lower one, the start cap anticlockwise.
MeshData RoundLineMeshBuilder::Cap(Vec3 center, Vec3 upward, bool atStart) const {
    const int count = GetTriangleCount(Right2, trianglesPerRevolution);
    return {SectorVertices(center, width / 2, Atan2XY(upward), Atan2XY(-upward), atStart, count),
            SectorTriangles(0, count, atStart),
            SectorUvs(UV_CENTER, UV_RADIUS, atStart ? Right1 : Right3, atStart ? Right3 : Right1,
                      count, true)};
}

std::vector<MeshData> RoundLineMeshBuilder::FansUpTo(int lastBend) {
    std::vector<MeshData> fans;
    for (int bend = 1; bend <= lastBend; ++bend) {
        const Vec3 center = Point(bend);
        const Join join = CalculateJoin(Point(bend - 1), center, Point(bend + 1));
        const float from = Atan2XY(join.fanStart - center);
        const float to = Atan2XY(join.fanEnd - center);
        const bool anticlockwise = !join.fanAtTop;
        // The angle is negative for a clockwise arc, but the triangle count needs its size.
        const float sweep = std::abs(GetAngleBetween(from, to, anticlockwise));
        // No bend turns by more than half a turn. Where the line goes straight on, rounding can
        // put the arc's ends the other way round, which would make the fan a whole disc.
        const bool straightOn = sweep > Right3;
        const int count = straightOn ? 0 : GetTriangleCount(sweep, trianglesPerRevolution);
        fans.push_back({SectorVertices(center, width / 2, from, to, anticlockwise, count),
                        SectorTriangles(0, count, anticlockwise),
                        SectorUvs(UV_CENTER, UV_RADIUS, from, to, count, anticlockwise)});
    }
    return fans;
}

}  // namespace huevella::tools
