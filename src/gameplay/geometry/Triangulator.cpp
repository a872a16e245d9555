#include "gameplay/geometry/Triangulator.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

#include <experimental/simd>

namespace huevella {
namespace {

namespace simd = std::experimental;
using Lanes = simd::native_simd<float>;

/// A corner with its two neighbours, running anticlockwise.
struct Ear {
    Ear(Vec2 a, Vec2 b, Vec2 c) : a(a), b(b), c(c), ab(b - a), bc(c - b), ca(a - c) {}

    /// Too flat or bent the wrong way to be cut off.
    bool IsReflex() const { return Cross(ab, c - a) < std::numeric_limits<float>::denorm_min(); }

    /// Whether the point at (x, y) lies inside or on the edge. With lanes, each lane gets the same
    /// single-precision steps as a lone point, so the answers are those of one point at a time.
    template <class Coordinate>
    auto Covers(Coordinate x, Coordinate y) const {
        return bc.x * (y - b.y) - bc.y * (x - b.x) >= 0.0f &&
               ca.x * (y - c.y) - ca.y * (x - c.x) >= 0.0f &&
               ab.x * (y - a.y) - ab.y * (x - a.x) >= 0.0f;
    }

    Vec2 a, b, c;
    Vec2 ab, bc, ca;
};

/// The corners not yet cut off, in order. Their points are kept side by side, so that the search
/// for one inside an ear runs through memory in order, several at a time.
class Corners {
public:
    Corners(std::span<const Vec2> points, bool reversed) : ids(points.size()) {
        std::iota(ids.begin(), ids.end(), 0);
        if (reversed) std::ranges::reverse(ids);
        xs.reserve(ids.size());
        ys.reserve(ids.size());
        for (const int id : ids) {
            xs.push_back(points[id].x);
            ys.push_back(points[id].y);
        }
    }

    int Count() const { return static_cast<int>(ids.size()); }
    int Id(int position) const { return ids[position]; }

    void Remove(int position) {
        ids.erase(ids.begin() + position);
        xs.erase(xs.begin() + position);
        ys.erase(ys.begin() + position);
    }

    /// Whether the corner at `v`, between its neighbours `u` and `w`, can be cut off: it is convex
    /// and no other corner lies inside it or on its edges.
    bool IsEar(int u, int v, int w) const {
        const Ear ear(PointAt(u), PointAt(v), PointAt(w));
        if (ear.IsReflex()) return false;
        // The three follow each other round the polygon, so the others run from w on to u.
        if (w < u) return !AnyInside(ear, w + 1, u);
        return !AnyInside(ear, 0, u) && !AnyInside(ear, w + 1, Count());
    }

private:
    Vec2 PointAt(int position) const { return {xs[position], ys[position]}; }

    bool AnyInside(const Ear& ear, int first, int last) const {
        auto position = static_cast<std::size_t>(first);
        for (; position + Lanes::size() <= std::size_t(last); position += Lanes::size()) {
            const Lanes x(&xs[position], simd::element_aligned);
            const Lanes y(&ys[position], simd::element_aligned);
            if (simd::any_of(ear.Covers(x, y))) return true;
        }
        for (; position < std::size_t(last); ++position) {
            if (ear.Covers(xs[position], ys[position])) return true;
        }
        return false;
    }

    std::vector<int> ids;
    std::vector<float> xs;
    std::vector<float> ys;
};

}  // namespace

std::vector<int> Triangulator::Triangulate() const {
    Corners corners(points, !(Area() > 0));
    std::vector<int> triangles;
    int left = corners.Count();
    int v = left - 1;
    for (int attempts = 2 * left; left > 2 && attempts > 0;) {
        --attempts;
        const int u = v < left ? v : 0;
        v = u + 1 < left ? u + 1 : 0;
        const int w = v + 1 < left ? v + 1 : 0;
        if (!corners.IsEar(u, v, w)) continue;

        triangles.insert(triangles.end(), {corners.Id(u), corners.Id(w), corners.Id(v)});
        corners.Remove(v);
        attempts = 2 * --left;
    }
    return triangles;
}

float Triangulator::Area() const {
    float sum = 0;
    for (std::size_t q = 0, p = points.size() - 1; q < points.size(); p = q++) {
        sum += Cross(points[p], points[q]);
    }
    return sum * 0.5f;
}

}  // namespace huevella
