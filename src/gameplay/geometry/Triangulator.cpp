#include "gameplay/geometry/Triangulator.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace huevella {

inline bool Triangulator::InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0 &&
           Cross(b - a, point - a) >= 0;
}

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> corners(points.size());
    std::iota(corners.begin(), corners.end(), 0);
    if (!(Area() > 0)) std::ranges::reverse(corners);

    std::vector<int> triangles;
    int left = int(corners.size());
    int v = left - 1;
    for (int attempts = 2 * left; left > 2 && attempts > 0;) {
        --attempts;
        const int u = v < left ? v : 0;
        v = u + 1 < left ? u + 1 : 0;
        const int w = v + 1 < left ? v + 1 : 0;
        if (!Snip(u, v, w, left, corners)) continue;

        triangles.insert(triangles.end(), {corners[u], corners[w], corners[v]});
        corners.erase(corners.begin() + v);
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

bool Triangulator::Snip(int u, int v, int w, int n, std::span<const int> corners) const {
    const Vec2 a = points[corners[u]];
    const Vec2 b = points[corners[v]];
    const Vec2 c = points[corners[w]];
    if (Cross(b - a, c - a) < std::numeric_limits<float>::denorm_min()) return false;

    for (int p = 0; p < n; ++p) {
        if (InsideTriangle(a, b, c, points[corners[p]]) && p != u && p != v && p != w) return false;
    }
    return true;
}

}  // namespace huevella
