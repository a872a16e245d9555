/*
 * Cuts polygons along straight lines and gathers the parts into a boolean result. The clip polygon
 * becomes planes along its edges, and Split divides a polygon by one plane at a time. Intersection
 * keeps the inside halves, ClipPolygonInverted the outside ones, and the other operations join
 * these two results.
 */
#include "tools/polygons/SutherlandHodgmanModified.h"

#include "tools/builders/MeshBuilderExtensions.h"

namespace huevella::tools::SutherlandHodgmanModified {

using namespace MeshBuilderExtensions;

namespace {

struct Halves {
    Polygon inside;
    Polygon outside;
};

// The line itself counts as inside. Each pass adds only the edge's end, so a corner lands in one
// half, while a crossing goes to both.
Halves Split(const Polygon& polygon, const Plane& plane) {
    Halves halves;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float before = plane.SignedDistance(from), after = plane.SignedDistance(to);
        if ((before >= 0) != (after >= 0)) {
            // The signs differ, so the divisor is not zero, and the normal's length cancels out:
            // distances 3 and -1 give 3 / 4 of the way.
            const Vec2 crossing = from + (to - from) * (before / (before - after));
            halves.inside.push_back(crossing);
            halves.outside.push_back(crossing);
        }
        (after >= 0 ? halves.inside : halves.outside).push_back(to);
    }
    return halves;
}

std::vector<Plane> PlanesOf(const Polygon& polygon) {
    const auto along = [](Vec2 from, Vec2 to) {
        // The normal is the edge turned a quarter anticlockwise: (0, 0) to (2, 0) gives (0, 2).
        return Plane{(from + to) / 2.0f, {from.y - to.y, to.x - from.x}};
    };
    return Differences(polygon, along, true);
}

Polygon Intersection(Polygon poly, const Polygon& clipPoly) {
    for (const Plane& plane : PlanesOf(clipPoly)) poly = Split(poly, plane).inside;
    return poly;
}

// Each polygon clips the other here, so both must be convex and anticlockwise.
std::vector<Polygon> ExclusiveOr(const Polygon& a, const Polygon& b) {
    std::vector<Polygon> pieces = ClipPolygonInverted(a, PlanesOf(b));
    return AddAll(pieces, ClipPolygonInverted(b, PlanesOf(a)));
}

}  // namespace

std::vector<Polygon> ClipPolygonInverted(Polygon poly, std::span<const Plane> clippingPlanes) {
    std::vector<Polygon> pieces;
    for (const Plane& plane : clippingPlanes) {
        auto [inside, outside] = Split(poly, plane);
        if (!outside.empty()) pieces.push_back(std::move(outside));
        // Later planes cut only what is still inside, which keeps the pieces from overlapping.
        poly = std::move(inside);
    }
    return pieces;
}

std::vector<Polygon> BooleanOperations(const Polygon& poly, const Polygon& clipPoly,
                                       BooleanOperation booleanOperation) {
    switch (booleanOperation) {
        case BooleanOperation::Intersection:
            return {Intersection(poly, clipPoly)};
        case BooleanOperation::Difference:
            return ClipPolygonInverted(poly, PlanesOf(clipPoly));
        case BooleanOperation::ExclusiveOr:
            return ExclusiveOr(poly, clipPoly);
        case BooleanOperation::Union: {
            std::vector<Polygon> pieces = ExclusiveOr(poly, clipPoly);
            pieces.push_back(Intersection(poly, clipPoly));
            return pieces;
        }
    }
    return {};
}

}  // namespace huevella::tools::SutherlandHodgmanModified
