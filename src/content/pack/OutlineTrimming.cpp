#include "content/pack/OutlineTrimming.h"

#include <algorithm>

#include "content/pack/Polygons.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

constexpr float PROBE_SPACING = 0.02f;
/// Within this distance a line counts as lying on an edge.
constexpr float EDGE_SLACK = 0.04f;
constexpr float SHORTEST_STRETCH = 2 * PictureMetrics::LINE_THICKNESS;
constexpr int RULER_SAMPLES_PER_SEGMENT = 64;

bool IsHidden(Vec2 point, std::span<const Cover> covers) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        return DepthInPolygon(point, cover.polygon) > (cover.isOutlined ? -EDGE_SLACK : EDGE_SLACK);
    });
}

/// The segment's polar form: its values at (a, a, a), (a, a, b), (a, b, b) and (b, b, b) are the
/// Bézier points of the piece from a to b.
Vec2 Blossom(const std::array<Vec2, 4>& p, float r, float s, float t) {
    const Vec2 a = glm::mix(p[0], p[1], r), b = glm::mix(p[1], p[2], r),
               c = glm::mix(p[2], p[3], r);
    return glm::mix(glm::mix(a, b, s), glm::mix(b, c, s), t);
}

/// The piece between two parameters. On a closed curve `to` may run on past 1.
Curve Portion(const Curve& curve, float from, float to) {
    const int count = curve.SegmentCount();
    Curve portion{.points = {{curve.At(from)}}};
    for (int index = int(from * count); index < to * count; ++index) {
        const auto segment = curve.Segment(index % count);
        const float a = std::max(from * count - index, 0.0f);
        const float b = std::min(to * count - index, 1.0f);
        const Vec2 end = Blossom(segment, b, b, b);
        portion.points.back().handleOut = Blossom(segment, a, a, b) - Blossom(segment, a, a, a);
        portion.points.push_back({end, Blossom(segment, a, b, b) - end});
    }
    return portion;
}

/// From and to, as distances along the outline.
using Run = std::pair<float, float>;

std::vector<Run> VisibleRuns(const Curve& outline, const CurveRuler& ruler,
                             std::span<const Cover> covers) {
    const int probes = std::max(1, int(ruler.Length() / PROBE_SPACING));
    std::vector<Run> runs;
    bool wasVisible = false;
    for (int probe = 0; probe <= probes; ++probe) {
        const float distance = ruler.Length() * (float(probe) / probes);
        const bool visible = !IsHidden(outline.At(ruler.ParameterAt(distance)), covers);
        if (visible && !wasVisible) runs.emplace_back(distance, distance);
        if (visible) runs.back().second = distance;
        wasVisible = visible;
    }
    return runs;
}

}  // namespace

std::vector<Curve> VisibleStretches(const Curve& outline, std::span<const Cover> covers) {
    const CurveRuler ruler(outline, RULER_SAMPLES_PER_SEGMENT);
    const float length = ruler.Length();
    std::vector<Run> runs = VisibleRuns(outline, ruler, covers);

    const bool bothEndsShow =
        !runs.empty() && runs.front().first == 0 && runs.back().second == length;
    if (bothEndsShow && runs.size() == 1) return {outline};
    if (bothEndsShow && outline.closed) {
        runs.back().second += runs.front().second;
        runs.erase(runs.begin());
    }

    std::vector<Curve> stretches;
    for (const auto& [from, to] : runs) {
        if (to - from < SHORTEST_STRETCH) continue;
        const float end = to > length ? 1 + ruler.ParameterAt(to - length) : ruler.ParameterAt(to);
        stretches.push_back(Portion(outline, ruler.ParameterAt(from), end));
    }
    return stretches;
}

}  // namespace huevella
