/*
 * Reads SVG number lists, transforms and path data, and turns paths into cubic curves. `ParsePath`
 * leaves the parsing to lib2geom, and `CurveMaker` then walks each subpath and makes points of its
 * lines, arcs and Béziers, applying the transform on the way; a point's handles are offsets from
 * it. `ParseTransform` multiplies the steps of a transform list and reads their arguments with
 * `ParseNumbers`. Text that isn't understood ends in a `Refusal`, not in a partial result.
 */
#include "content/pack/SvgGeometry.h"

#include <charconv>
#include <numbers>

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/pathvector.h>
#include <2geom/svg-path-parser.h>
#include <fmt/format.h>

#include "content/pack/Refusal.h"

namespace huevella::Svg {
namespace {

constexpr std::string_view SEPARATORS = " \t\r\n,";
constexpr double FARTHEST = 1e9;

void SkipSeparators(std::string_view& text) {
    // When only separators are left the search gives `npos`, and the minimum then removes the
    // whole text.
    text.remove_prefix(std::min(text.find_first_not_of(SEPARATORS), text.size()));
}

// The arguments are in SVG's order, and glm takes columns, so x becomes a * x + c * y + e and y
// becomes b * x + d * y + f.
glm::dmat3 Matrix(double a, double b, double c, double d, double e = 0, double f = 0) {
    return {a, b, 0, c, d, 0, e, f, 1};
}

glm::dmat3 Translation(double x, double y) {
    return Matrix(1, 0, 0, 1, x, y);
}

glm::dmat3 Rotation(double degrees) {
    const double angle = glm::radians(degrees);
    return Matrix(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
}

glm::dmat3 TransformStep(std::string_view name, const std::vector<double>& n) {
    // The count of arguments is part of the match, so a rotation with two numbers is refused.
    const auto is = [&](std::string_view wanted, std::size_t count) {
        return name == wanted && n.size() == count;
    };
    if (is("matrix", 6)) return Matrix(n[0], n[1], n[2], n[3], n[4], n[5]);
    if (is("translate", 1)) return Translation(n[0], 0);
    if (is("translate", 2)) return Translation(n[0], n[1]);
    // With a single number, front and back are the same, which scales both axes alike.
    if (is("scale", 1) || is("scale", 2)) return Matrix(n.front(), 0, 0, n.back());
    if (is("rotate", 1)) return Rotation(n[0]);
    // From right to left: moves the given point to the origin, turns, and moves it back.
    if (is("rotate", 3))
        return Translation(n[1], n[2]) * Rotation(n[0]) * Translation(-n[1], -n[2]);
    if (is("skewX", 1)) return Matrix(1, 0, std::tan(glm::radians(n[0])), 1);
    if (is("skewY", 1)) return Matrix(1, std::tan(glm::radians(n[0])), 0, 1);
    throw Refusal(fmt::format("the transform '{}' is not understood", name));
}

/// Turns one subpath into cubic segments.
class CurveMaker {
public:
    CurveMaker(const Geom::Path& path, const glm::dmat3& transform) : transform(transform) {
        // The start is there before any segment, so `AddCubic` has a last point to give its handle
        // to.
        curve.points.push_back({Map(path.initialPoint(), 1)});
        for (const Geom::Curve& segment : path) {
            if (!segment.isDegenerate()) Add(segment);
        }
        if (curve.points.size() > 1 &&
            Geom::are_near(path.initialPoint(), path.finalPoint(), 1e-4)) {
            // The path ends where it began, so its last point repeats the first. The first takes
            // over the incoming handle and the repeat goes: a square with four drawn sides has
            // five points until here, and four after.
            curve.points.front().handleIn = curve.points.back().handleIn;
            curve.points.pop_back();
            curve.closed = true;
        }
    }

    Curve curve;

private:
    /// `weight` is 1 for a position and 0 for an offset.
    Vec2 Map(Geom::Point point, double weight) const {
        // A weight of 0 leaves out the translation, so an offset is turned and scaled but not
        // moved.
        const glm::dvec2 mapped = transform * glm::dvec3(point.x(), point.y(), weight);
        // Written as a negated "less than" so that a NaN, which fails every comparison, is refused
        // as well.
        if (!(glm::length(mapped) < FARTHEST)) throw Refusal("a coordinate is out of range");
        return mapped;
    }

    void Add(const Geom::Curve& segment) {
        const auto* arc = dynamic_cast<const Geom::EllipticalArc*>(&segment);
        if (segment.isLineSegment()) {
            curve.points.push_back({Map(segment.finalPoint(), 1)});
        } else if (arc) {
            AddArc(*arc);
        } else {
            // A cubic's derivative at its ends is three times the handle, and at the far end the
            // handle points backwards. This also raises a quadratic exactly: with its control
            // point 3 away from the start, the derivative is 6 and the handle 2.
            AddCubic(segment.pointAndDerivatives(0, 1)[1] / 3, segment.finalPoint(),
                     segment.pointAndDerivatives(1, 1)[1] / -3);
        }
    }

    /// In pieces of at most a quarter turn, which a cubic follows closely.
    void AddArc(const Geom::EllipticalArc& arc) {
        constexpr double QUARTER_TURN = std::numbers::pi / 2;
        // The small subtraction keeps a rounding error from adding a piece: a half turn gives 2,
        // even if the quotient comes out slightly above.
        const int pieces = std::max(1, int(std::ceil(arc.angularExtent() / QUARTER_TURN - 1e-6)));
        const double step = arc.angularExtent() / pieces * (arc.sweep() ? 1 : -1);
        // On an ellipse, the direction of travel at an angle is that of the point a quarter turn
        // ahead, seen from the centre. The factor fits the handle to the piece, about 0.552 for a
        // quarter turn, and takes the sign of `step`, so the handle also points the right way on a
        // reversed arc.
        const auto handleAt = [&](double angle) {
            return (arc.pointAtAngle(angle + QUARTER_TURN) - arc.center()) *
                   (4 * std::tan(step / 4) / 3);
        };
        for (int piece = 0; piece < pieces; ++piece) {
            const double angle = double(arc.initialAngle()) + piece * step;
            AddCubic(handleAt(angle), arc.pointAtAngle(angle + step), -handleAt(angle + step));
        }
    }

    void AddCubic(Geom::Point handleOut, Geom::Point end, Geom::Point handleIn) {
        // The outgoing handle belongs to the point that the segment before has left last.
        curve.points.back().handleOut = Map(handleOut, 0);
        curve.points.push_back({Map(end, 1), Map(handleIn, 0)});
    }

    glm::dmat3 transform;
};

}  // namespace

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (SkipSeparators(text); !text.empty(); SkipSeparators(text)) {
        // `from_chars` takes a minus sign but no plus.
        if (text.starts_with('+')) text.remove_prefix(1);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` also reads words such as "inf", hence the second test.
        if (error != std::errc() || !std::isfinite(number)) {
            throw Refusal(fmt::format("'{}' is not a plain number", text));
        }
        numbers.push_back(number);
        // Removes just what was read, so numbers need no separator if a sign parts them: "10-5"
        // gives 10 and -5.
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

glm::dmat3 ParseTransform(std::string_view text) {
    glm::dmat3 transform(1);
    for (SkipSeparators(text); !text.empty(); SkipSeparators(text)) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')', open);
        // Covers a missing opening bracket too: `open` is then `npos`, and a search from there
        // finds nothing.
        if (close == text.npos)
            throw Refusal(fmt::format("the transform '{}' is not understood", text));
        // Multiplied on the right, so the last step in the text acts first: "translate(10)
        // scale(2)" takes x = 3 to 16.
        transform *= TransformStep(text.substr(0, text.find_first_of(" (")),
                                   ParseNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return transform;
}

std::vector<Curve> ParsePath(const std::string& data, const glm::dmat3& transform) {
    std::vector<Curve> curves;
    try {
        for (const Geom::Path& path : Geom::parse_svg_path(data.c_str())) {
            Curve curve = CurveMaker(path, transform).curve;
            // A subpath that only moves, or whose segments have no length, has nothing to draw and
            // is dropped.
            if (curve.SegmentCount() > 0) curves.push_back(std::move(curve));
        }
    } catch (const Geom::SVGPathParseError&) {
        throw Refusal("its path data is not understood");
    }
    return curves;
}

}  // namespace huevella::Svg
