/*
 * Supplies the geometry behind the builders: quads, circle sectors, and the meeting point of two
 * lines. Sector vertices, triangles and UVs come from separate calls that agree only when given
 * the same triangle count and direction. Angles are in radians, with `Right4` as a whole turn.
 */
#include "tools/builders/MeshBuilderUtils.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "tools/support/VectorText.h"

namespace huevella {

std::string tools::Line::ToString() const {
    return ToText(direction) + "[t] + " + ToText(offset);
}

namespace MeshBuilderUtils {
namespace {

// Keeps the count well inside the range of `int`, so that the cast in `GetTriangleCount` is
// defined.
constexpr float MOST_SECTOR_TRIANGLES = 1e6f;

// `std::fmod` keeps the sign of `value`, so a negative remainder is moved up by one modulus: in
// degrees, -90 becomes 270.
float FloorMod(float value, float modulus) {
    const float remainder = std::fmod(value, modulus);
    return remainder < 0 ? remainder + modulus : remainder;
}

}  // namespace

std::vector<Vec3> QuadVertices() {
    return {{-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
}

// Takes the corners in order around the quad and splits it along c0 to c2. The triangles run
// against the order given, so anticlockwise corners yield clockwise triangles.
std::vector<int> QuadTriangles(int c0, int c1, int c2, int c3) {
    return {c0, c2, c1, c2, c0, c3};
}

std::vector<Vec2> QuadUvs() {
    return {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
}

// The cross product's length is the area of the parallelogram: sides (2, 0, 0) and (0, 3, 0) give
// 6 / 2 = 3.
float AreaOfTriangle(Vec3 sideAB, Vec3 sideAC) {
    return glm::length(glm::cross(sideAB, sideAC)) / 2;
}

// The cross product vanishes for opposite directions as well as equal ones, so both count as
// parallel.
bool IsParallel(Vec3 direction0, Vec3 direction1) {
    return glm::length(glm::cross(Direction(direction0), Direction(direction1))) <
           ParallelThreshold;
}

bool IsParallel(const tools::Line& line0, const tools::Line& line1) {
    return IsParallel(line0.direction, line1.direction);
}

// Solves a·x + b·y + c = 0 for both rows. For x + y - 3 = 0 and x - y - 1 = 0 the determinant is
// -2, y is 1 and x is 2.
Vec2 SolveLinearEquation(float a0, float b0, float c0, float a1, float b1, float c1) {
    const float determinant = a0 * b1 - b0 * a1;
    if (determinant == 0) throw std::domain_error("The two equations have no single solution");
    const float y = (c0 * a1 - a0 * c1) / determinant;
    // When `a0` is 0, a determinant other than 0 means that `a1` is not 0, so one of the two
    // divisions is always possible.
    return {a0 != 0 ? (-c0 - y * b0) / a0 : (-c1 - y * b1) / a1, y};
}

// Finds how far along each line the two come closest, by setting both derivatives of the squared
// distance to zero. Lines that miss each other in space therefore give the point on `line0`
// nearest to `line1`. Parallel lines give the offset of `line1`.
Vec3 GetIntersection(const tools::Line& line0, const tools::Line& line1) {
    Vec3 point = line1.offset;
    if (!IsParallel(line0, line1)) {
        const Vec3 d0 = line0.direction, d1 = line1.direction;
        const Vec3 apart = line0.offset - line1.offset;
        const Vec2 along =
            SolveLinearEquation(glm::dot(d0, d0), -glm::dot(d0, d1), glm::dot(d0, apart),
                                glm::dot(d0, d1), -glm::dot(d1, d1), glm::dot(d1, apart));
        point = line0.Evaluate(along.x);
    }
    Log::Write(LogLevel::Info, tools::ToText(point));
    return point;
}

Vec2 Circle2(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

Vec3 CircleXY(float angle) {
    return {Circle2(angle), 0};
}

// The result is at least 0 anticlockwise and at most 0 clockwise, provided both angles lie within
// the same turn, since only one turn is ever added. In degrees, 270 to 90 gives 180 anticlockwise
// and -180 clockwise.
float GetAngleBetween(float startAngle, float endAngle, bool anticlockwise) {
    if (anticlockwise && endAngle < startAngle) endAngle += Right4;
    if (!anticlockwise && startAngle < endAngle) startAngle += Right4;
    return endAngle - startAngle;
}

int GetTriangleCount(float angle, float trianglesPerRevolution) {
    const float count = std::ceil(angle / Right4 * trianglesPerRevolution);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    // Rounding up means that a quarter turn at 30 per revolution, 7.5, becomes 8.
    if (!(count >= 0 && count <= MOST_SECTOR_TRIANGLES)) {
        throw std::out_of_range(fmt::format("A sector cannot have {} triangles", count));
    }
    return static_cast<int>(count);
}

// The centre comes first, then `triangleCount` + 1 rim points, since n triangles need n + 1 rim
// points. A count of 0 leaves the centre and one rim point, and the step avoids dividing by it.
std::vector<Vec3> SectorVertices(Vec3 center, float radius, float startAngle, float endAngle,
                                 bool anticlockwise, int triangleCount) {
    const float start = FloorMod(startAngle, Right4);
    const float sweep = GetAngleBetween(start, FloorMod(endAngle, Right4), anticlockwise);
    const float step = triangleCount > 0 ? sweep / float(triangleCount) : 0;

    std::vector<Vec3> vertices{center};
    for (int i = 0; i <= triangleCount; ++i) {
        vertices.push_back(center + CircleXY(start + float(i) * step) * radius);
    }
    return vertices;
}

std::vector<Vec3> SectorVertices(float angle, int triangleCount) {
    return SectorVertices({0, 0, 0}, 1, 0, angle, true, triangleCount);
}

// A fan around the vertex at `start`, reaching up to index `start` + `triangleCount` + 1. Swapping
// the rim vertices by direction makes the triangles clockwise, seen from positive z, for either
// sweep.
std::vector<int> SectorTriangles(int start, int triangleCount, bool anticlockwise) {
    std::vector<int> triangles;
    for (int rim = start + 1; rim <= start + triangleCount; ++rim) {
        triangles.insert(triangles.end(),
                         {start, anticlockwise ? rim + 1 : rim, anticlockwise ? rim : rim + 1});
    }
    return triangles;
}

// Walks the same points as `SectorVertices`, so UVs and vertices match by index. The last two
// parameters come in the opposite order from that function's.
std::vector<Vec2> SectorUvs(Vec2 center, float radius, float startAngle, float endAngle,
                            int triangleCount, bool anticlockwise) {
    std::vector<Vec2> uvs;
    for (const Vec3 point :
         SectorVertices({center, 0}, radius, startAngle, endAngle, anticlockwise, triangleCount)) {
        uvs.emplace_back(point);
    }
    return uvs;
}

}  // namespace MeshBuilderUtils
}  // namespace huevella
