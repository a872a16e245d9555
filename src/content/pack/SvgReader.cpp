/*
 * Parses the text of an SVG into a Drawing of styled, transformed outlines. Drawing::FromSvg loads
 * the document, and a Reader walks down from its root, handing the accumulated state of a group to
 * its children, so that siblings cannot affect one another. Basic shapes are first rewritten as
 * path data, which leaves Svg::ParsePath as the one way to geometry. Shapes are kept in document
 * order, with decor in a list of its own, and unsupported input raises a Refusal instead of being
 * drawn wrongly.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "content/pack/Drawing.h"
#include "content/pack/Refusal.h"
#include "content/pack/SvgGeometry.h"
#include "content/svg/SvgRaster.h"

namespace huevella {
namespace {

using Properties = std::map<std::string, std::string, std::less<>>;

/// What an element takes over from the groups around it.
struct Inherited {
    ShapeStyle style;
    // Leads from the element's own coordinates to those of the drawing.
    glm::dmat3 transform{1};
    // This is a product over the whole chain of ancestors, while the two opacities below hold just
    // the innermost value.
    float opacity = 1;
    float fillOpacity = 1;
    float strokeOpacity = 1;
    bool isDecor = false;
};

std::string Trimmed(const std::string& text) {
    constexpr const char* SPACES = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACES);
    // Text of nothing but spaces has no first character to keep and gives an empty string.
    // Otherwise "  a b " has its first at 2 and its last at 4, so 3 characters are taken.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACES) + 1 - first);
}

/// The element's attributes, with the declarations of its `style` laid over them.
Properties PropertiesOf(pugi::xml_node element) {
    Properties properties;
    // The attributes go in first, because a declaration in `style` must overwrite the attribute of
    // the same name.
    for (const auto attribute : element.attributes())
        properties[attribute.name()] = Trimmed(attribute.value());

    std::istringstream style(element.attribute("style").value());
    // The last declaration needs no semicolon. After a closing one no further name and value can
    // be read as a pair, which ends the loop.
    for (std::string name, value;
         std::getline(style, name, ':') && std::getline(style, value, ';');) {
        properties[Trimmed(name)] = Trimmed(value);
    }
    return properties;
}

double ParseLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    const auto numbers = Svg::ParseNumbers(text);
    // Two numbers are refused like none at all, so "3 4" is no length.
    if (numbers.size() != 1) throw Refusal(fmt::format("'{}' is not one number", text));
    return numbers[0];
}

float ParseOpacity(std::string_view text) {
    return float(std::clamp(ParseLength(text), 0.0, 1.0));
}

/// The rasteriser knows every way to spell a colour, so it is asked to paint one pixel.
std::optional<Color> ParsePaint(const std::string& text) {
    if (text == "none" || text == "transparent") return std::nullopt;
    // The text is pasted into an attribute below, so characters that could end the attribute or
    // open markup are refused first. A url points to a gradient or pattern, which is no single
    // colour.
    if (text.find_first_of("<&\"") == text.npos && !text.starts_with("url")) {
        // The root's fill of "none" matters: a colour that the rasteriser doesn't know is ignored,
        // the rectangle inherits "none", and the pixel stays clear. That is how bad text is told
        // from good; "red" gives 255, 0, 0, 255 and so the colour 1, 0, 0, 1.
        const auto svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1" fill="none">)"
                        R"(<rect width="1" height="1" fill="{}"/></svg>)",
                        text);
        const auto rgba = SvgRaster::FromText(svg, 1, 1).rgba;
        if (rgba[3] > 0)
            return Color{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
    }
    throw Refusal(fmt::format("the paint '{}' is not a plain colour", text));
}

// Works on its own copy of the outer state. The properties come in order of name, not of writing,
// which does no harm because each one changes a different field.
Inherited Inherit(Inherited state, const Properties& properties) {
    for (const auto& [name, value] : properties) {
        if (name == "fill") state.style.fill = ParsePaint(value);
        if (name == "stroke") state.style.stroke = ParsePaint(value);
        if (name == "stroke-width") state.style.strokeWidth = float(ParseLength(value));
        if (name == "fill-rule") state.style.evenOdd = value == "evenodd";
        if (name == "data-trim") state.style.trim = value == "true";
        // The inner transform is multiplied on the right, so points pass through it before those
        // of the outer groups.
        if (name == "transform") state.transform *= Svg::ParseTransform(value);
        // Nested opacities multiply: 0.5 inside a group of 0.5 gives 0.25. The fill and stroke
        // opacities below replace the outer value instead.
        if (name == "opacity") state.opacity *= ParseOpacity(value);
        if (name == "fill-opacity") state.fillOpacity = ParseOpacity(value);
        if (name == "stroke-opacity") state.strokeOpacity = ParseOpacity(value);
        if (name == "id" && value == "decor") state.isDecor = true;

        // A Shape would lose these effects without a trace, so the picture is refused unless they
        // are switched off with "none".
        const bool isEffect =
            name == "clip-path" || name == "mask" || name == "filter" || name == "stroke-dasharray";
        if (isEffect && value != "none") throw Refusal(fmt::format("'{}' is not supported", name));
    }
    return state;
}

/// Starts at the top and runs clockwise, as the pen then will.
std::string EllipseData(double x, double y, double rx, double ry) {
    // Two half arcs are needed, as an SVG arc that ends where it starts draws nothing. A circle of
    // radius 2 around 5 5 runs from 5 3 to 5 7 and back.
    return fmt::format("M{0} {1} A{3} {4} 0 0 1 {0} {2} A{3} {4} 0 0 1 {0} {1}Z", x, y - ry, y + ry,
                       rx, ry);
}

std::string RectData(double x, double y, double width, double height, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return fmt::format("M{} {} h{} v{} H{}Z", x, y, width, height, x);
    // A radius over half the side would make the straight runs below negative; at exactly half
    // they shrink to 0.
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    // For 10 by 6 at 0 0 with radii of 2, the pen starts at 2 0, goes 6 right, rounds to 10 2,
    // goes 2 down, and so on. The last arc is absolute, so it ends on the very numbers it began
    // with and rounding leaves no gap.
    return fmt::format(
        "M{0} {1} h{2} a{4} {5} 0 0 1 {4} {5} v{3} a{4} {5} 0 0 1 -{4} {5} "
        "h-{2} a{4} {5} 0 0 1 -{4} -{5} v-{3} A{4} {5} 0 0 1 {0} {1}Z",
        x + rx, y, width - 2 * rx, height - 2 * ry, rx, ry);
}

/// Any of the basic shapes, written as a path.
std::string PathDataOf(std::string_view tag, Properties& properties) {
    const auto n = [&](const char* name, double fallback = 0) {
        return properties.contains(name) ? ParseLength(properties[name]) : fallback;
    };
    if (tag == "path") return properties["d"];
    if (tag == "circle") return EllipseData(n("cx"), n("cy"), n("r"), n("r"));
    if (tag == "ellipse") return EllipseData(n("cx"), n("cy"), n("rx"), n("ry"));
    if (tag == "rect") {
        // A radius that is missing is taken from the other one; with neither, both are 0 and the
        // corners are sharp.
        return RectData(n("x"), n("y"), n("width"), n("height"), n("rx", n("ry")),
                        n("ry", n("rx")));
    }
    if (tag == "line") return fmt::format("M{} {} L{} {}", n("x1"), n("y1"), n("x2"), n("y2"));
    // Coordinate pairs that follow the first one after an M are read as lines, so the list of
    // points already is a path.
    if (tag == "polyline") return "M" + properties["points"];
    if (tag == "polygon") return "M" + properties["points"] + "Z";
    throw Refusal("the element is not supported");
}

ShapeStyle FinalStyle(const Inherited& state) {
    ShapeStyle style = state.style;
    if (style.fill) style.fill->a *= state.opacity * state.fillOpacity;
    if (style.stroke) style.stroke->a *= state.opacity * state.strokeOpacity;
    // Dropping the stroke here lets ReadShape see that a shape without fill has nothing to paint.
    if (style.strokeWidth <= 0) style.stroke.reset();
    // The determinant is the factor by which areas grow, so its root is the mean scale: 2 across
    // and 8 down give 16, and a width 4 times as large. A mirroring transform makes it negative,
    // hence the absolute value.
    style.strokeWidth *= float(std::sqrt(std::abs(glm::determinant(state.transform))));
    return style;
}

// Holds a view of the source text for counting lines, so that text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view source) : source(source) {}

    void ReadGroup(pugi::xml_node group, const Inherited& outer) {
        // Just the group's own properties are read under its place. The children run outside that
        // call, each under its own place.
        const Inherited state =
            Within(PlaceOf(group), [&] { return Inherit(outer, PropertiesOf(group)); });
        for (const pugi::xml_node child : group.children()) {
            if (IsSkipped(child)) continue;
            if (child.name() == std::string_view("g")) {
                ReadGroup(child, state);
            } else {
                Within(PlaceOf(child), [&] { ReadShape(child, state); });
            }
        }
    }

    int LineAt(std::ptrdiff_t offset) const {
        return 1 + int(std::ranges::count(source.substr(0, offset), '\n'));
    }

    Drawing drawing;

private:
    static bool IsSkipped(pugi::xml_node node) {
        const std::string_view tag = node.name();
        return node.type() != pugi::node_element || tag == "title" || tag == "desc" ||
               tag == "metadata" || PropertiesOf(node)["display"] == "none";
    }

    std::string PlaceOf(pugi::xml_node element) const {
        const std::string_view id = element.attribute("id").value();
        return fmt::format("<{}{}> on line {}", element.name(),
                           id.empty() ? "" : fmt::format(" id=\"{}\"", id),
                           LineAt(element.offset_debug()));
    }

    void ReadShape(pugi::xml_node element, const Inherited& outer) {
        const std::string_view tag = element.name();
        Properties properties = PropertiesOf(element);
        // This comes before Inherit, so an unsupported element such as "use" is refused for its
        // tag and not for one of its properties.
        const std::string data = PathDataOf(tag, properties);
        const Inherited state = Inherit(outer, properties);

        Shape shape{properties["id"], PlaceOf(element), Svg::ParsePath(data, state.transform),
                    FinalStyle(state)};
        // A line encloses no area, so an inherited fill is meaningless.
        if (tag == "line") shape.style.fill.reset();
        // Invisible shapes are dropped after they have been parsed, so bad text in them is still
        // refused.
        if (!shape.style.fill && !shape.style.stroke) return;
        if (shape.subpaths.empty()) throw Refusal("it has no size");
        (state.isDecor ? drawing.decor : drawing.shapes).push_back(std::move(shape));
    }

    std::string_view source;
};

}  // namespace

Drawing Drawing::FromSvg(std::string_view svg) {
    // Made before parsing, since LineAt is also needed to place a syntax error.
    Reader reader(svg);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        throw Refusal(
            fmt::format("line {}: {}", reader.LineAt(result.offset), result.description()));
    }
    if (!document.child("svg")) throw Refusal("it is not an SVG file");
    // The root is read like a group, so a fill or transform on it reaches the shapes. It starts
    // from the identity transform and full opacity.
    reader.ReadGroup(document.child("svg"), {});
    return std::move(reader.drawing);
}

}  // namespace huevella
