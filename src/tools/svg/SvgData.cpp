/*
 * Reads the path document into plain structs. FromJson parses the text, and ListOf then descends
 * through the from_json overloads, which the JSON library finds by argument type.
 */
#include "tools/svg/SvgData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/support/VectorText.h"

namespace huevella::tools {

using nlohmann::json;

namespace {

template <class T>
std::optional<std::vector<T>> ListOf(const json& object, const char* key) {
    // A missing key and an explicit null both give nullopt, whereas an empty list gives an
    // optional that holds an empty vector.
    const json list = object.value(key, json());
    return list.is_null() ? std::nullopt : std::optional(list.get<std::vector<T>>());
}

}  // namespace

static void from_json(const json& object, PointData& point) {
    point = {object.value("x", 0.0f), object.value("y", 0.0f)};
}

static void from_json(const json& object, SVGPathItemData& item) {
    // Missing points become an empty list here, so unlike Paths and PathItems their absence can't
    // be told afterwards.
    item = {SVGPathDrawType(object.value("DrawType", 0)), object.value("IsRelative", false),
            ListOf<PointData>(object, "Points").value_or(std::vector<PointData>())};
}

static void from_json(const json& object, SVGPathData& path) {
    path = {ListOf<SVGPathItemData>(object, "PathItems")};
}

std::string PointData::ToString() const {
    return fmt::format("Point ({}, {})", ToText(x), ToText(y));
}

SvgData SvgData::FromJson(std::string_view text) {
    // The conversions run inside the try too, so a wrong type is reported just like broken syntax.
    try {
        return {ListOf<SVGPathData>(json::parse(text), "Paths")};
    } catch (const json::exception& error) {
        throw std::invalid_argument(fmt::format("The document is no path list: {}", error.what()));
    }
}

}  // namespace huevella::tools
