/*
 * Turns strokes into textured quads in pixel space. Painter::DrawStroke converts points to knots,
 * drops repeated ones, fetches a disc image sized for the widest point and hands the knots to a
 * Ribbon. The Ribbon remembers the indices of its latest left and right vertices: StartAt sets
 * them and ExtendTo joins them to the next pair, so a StartAt must come before the first ExtendTo.
 */
#include "engine/shapes/Stroke.h"

#include <map>

#include "engine/render/Painter.h"
#include "engine/render/device/Atlas.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"

// A line is a ribbon that samples a smooth disc across its diameter, and its round ends and corners
// are halves of that disc. So it has smooth edges at two triangles a segment, and batches with
// sprites and text.
namespace huevella {
namespace {

// Knots nearer than this count as one, because a segment between them would have no usable
// direction.
constexpr float SAME_POINT_PIXELS = 0.01f;
// A mitre's length is in half widths. A round corner that is gentle enough can't be told from one.
constexpr float LONGEST_MITRE = 4;
constexpr float UNSEEN_MITRE_PIXELS = 0.25f;

struct Knot {
    Vec2 position;
    /// Half the ribbon's width, the disc's clear margin included.
    float reach;
    Pixel tint;
};

Bitmap DrawDisc(int diameter) {
    Bitmap disc(diameter + 2, diameter + 2);
    const float centre = float(disc.width) / 2;
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            // The distance to the disc's edge, positive inside. Adding a half spreads the fade
            // over one pixel across the edge. With diameter 4, pixel (1, 3) has its middle 1.58
            // from the centre, so `inside` is 0.42 and the alpha 0.92.
            const float inside = float(diameter) / 2 - glm::length(Vec2(x, y) + 0.5f - centre);
            disc.At(x, y) = Premultiplied(WHITE.WithAlpha(inside + 0.5f));
        }
    }
    return disc;
}

TextureRegion DiscRegion(int diameter) {
    static std::map<int, AtlasSlot> slots;
    return Device::Current->GetAtlas().Find(slots[diameter], [=] { return DrawDisc(diameter); });
}

// A quarter turn anticlockwise where y points up: (1, 0) becomes (0, 1).
Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

class Ribbon {
public:
    Ribbon(Batcher& batcher, const TextureRegion& disc, LineJoins joins)
        : batcher(batcher), disc(disc), joins(joins) {}

    // Needs at least two knots, which DrawStroke makes sure of.
    void AddOpen(std::span<const Knot> knots, LineCaps caps) {
        const Vec2 first = Heading(knots[0], knots[1]);
        const Vec2 last = Heading(knots[knots.size() - 2], knots.back());
        if (caps == LineCaps::Round) AddHalfDisc(knots.front(), -first);
        // The cap faces backwards and leaves `left` and `right` swapped for the ribbon, so they
        // are set again here.
        StartAt(knots.front(), LeftOf(first));
        for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
            AddCorner(knots[i - 1], knots[i], knots[i + 1]);
        }
        ExtendTo(knots.back(), LeftOf(last));
        if (caps == LineCaps::Round) AddHalfDisc(knots.back(), last);
    }

    // It starts halfway along a segment, so that every knot is a corner like any other.
    void AddClosed(std::span<const Knot> knots) {
        Knot seam = knots.front();
        seam.position = (knots.back().position + knots.front().position) / 2.0f;
        const Vec2 across = LeftOf(Heading(knots.back(), knots.front()));
        StartAt(seam, across);
        const std::size_t count = knots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The indices wrap round: with three knots the corners are (2, 0, 1), (0, 1, 2) and
            // (1, 2, 0).
            AddCorner(knots[(i + count - 1) % count], knots[i], knots[(i + 1) % count]);
        }
        ExtendTo(seam, across);
    }

private:
    static Vec2 Heading(const Knot& from, const Knot& to) {
        return Direction(to.position - from.position);
    }

    void AddCorner(const Knot& before, const Knot& knot, const Knot& after) {
        const Vec2 in = Heading(before, knot);
        const Vec2 out = Heading(knot, after);
        const Vec2 between = (in + out) / 2.0f;
        // The mean of two unit headings has the length of the cosine of half the turn, and the
        // mitre is its inverse. For a right angle that is 1 / 0.707 = 1.414.
        const float mitre = 1 / glm::length(between);
        // The limit of 4 is reached at a turn of about 151 degrees; sharper mitred corners become
        // round. A full reversal makes `between` zero and the mitre infinite, so it is round as
        // well.
        const bool mitred = joins == LineJoins::Mitred
                                ? mitre <= LONGEST_MITRE
                                : (mitre - 1) * knot.reach <= UNSEEN_MITRE_PIXELS;
        // `between` is 1 / mitre long, so one factor makes it a unit and the other gives it the
        // mitre's length. From heading (1, 0) to (0, 1) the offset is (-0.5, 0.5) * 2 = (-1, 1).
        if (mitred) return ExtendTo(knot, LeftOf(between) * mitre * mitre);

        ExtendTo(knot, LeftOf(in));
        // Facing along `in`, the half disc fills the gap on the outer side whether the turn goes
        // left or right.
        AddHalfDisc(knot, in);
        StartAt(knot, LeftOf(out));
    }

    unsigned AddVertex(const Knot& knot, Vec2 offset, Vec2 onDisc) {
        return batcher.Add({knot.position + offset * knot.reach, disc.At(onDisc), knot.tint});
    }

    // Both vertices sample the disc's middle row, at its two ends, so a segment shows the disc's
    // diameter all along and fades at both sides.
    void StartAt(const Knot& knot, Vec2 across) {
        left = AddVertex(knot, across, {0, 0.5f});
        right = AddVertex(knot, -across, {1, 0.5f});
    }

    void ExtendTo(const Knot& knot, Vec2 across) {
        const unsigned lastLeft = left, lastRight = right;
        StartAt(knot, across);
        batcher.AddQuad(lastLeft, left, right, lastRight);
    }

    void AddHalfDisc(const Knot& knot, Vec2 ahead) {
        const Vec2 across = LeftOf(ahead);
        StartAt(knot, across);
        const unsigned farLeft = AddVertex(knot, ahead + across, {0, 1});
        const unsigned farRight = AddVertex(knot, ahead - across, {1, 1});
        batcher.AddQuad(left, farLeft, farRight, right);
    }

    Batcher& batcher;
    TextureRegion disc;
    LineJoins joins;
    unsigned left = 0;
    unsigned right = 0;
};

bool IsSamePlace(const Knot& a, const Knot& b) {
    return glm::distance(a.position, b.position) < SAME_POINT_PIXELS;
}

float WidestPoint(const Stroke& stroke) {
    float widest = 0;
    for (const PolylinePoint& point : stroke.points) widest = std::max(widest, point.thickness);
    return widest * stroke.thickness;
}

}  // namespace

Rect Stroke::Bounds() const {
    if (points.empty()) return {};
    Rect bounds = Rect::At(points.front().position);
    for (const PolylinePoint& point : points) {
        bounds.Include(Grown(Rect::At(point.position), point.thickness * thickness / 2));
    }
    return bounds;
}

void Painter::DrawStroke(const Stroke& stroke) {
    const float scale = PixelsPerUnit();
    const float widest = WidestPoint(stroke) * scale;
    // Written as a negation so that NaN is turned away too. A stroke without points has a widest
    // of zero and also ends here.
    if (!(widest > 0)) return;
    const float diameter = std::round(RasterSize(widest));
    const float reachPerPixel = (diameter + 2) / diameter / 2;

    std::vector<Knot> knots;
    for (const PolylinePoint& point : stroke.points) {
        // What is thinner than a pixel is drawn a pixel wide, and fainter.
        const float width = point.thickness * stroke.thickness * scale;
        const Color color = point.color * stroke.tint * WHITE.WithAlpha(std::min(width, 1.0f));
        const Knot knot{ToPixels(Vec2(point.position)), std::max(width, 1.0f) * reachPerPixel,
                        Premultiplied(color)};
        if (knots.empty() || !IsSamePlace(knots.back(), knot)) knots.push_back(knot);
    }
    // A closed stroke may repeat its first point at the end, which would give a segment without
    // length at the seam.
    if (stroke.closed && knots.size() > 2 && IsSamePlace(knots.back(), knots[0])) knots.pop_back();
    if (knots.size() < 2) return;

    const TextureRegion disc = DiscRegion(static_cast<int>(diameter));
    // Bounds leaves out the tips of mitres, which can stand four reaches from their knot.
    const float margin = std::max(widest, 1.0f) * reachPerPixel * LONGEST_MITRE;
    if (!batcher.Begin(DrawState::Textured(disc), Grown(ToPixels(stroke.Bounds()), margin))) return;
    Ribbon ribbon(batcher, disc, stroke.joins);
    if (stroke.closed) return ribbon.AddClosed(knots);
    ribbon.AddOpen(knots, stroke.caps);
}

}  // namespace huevella
