#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/Curve.h"

/// The small languages inside SVG attributes. Each function throws a `Refusal` for bad text.
namespace huevella::Svg {

/// Numbers parted by spaces or commas.
std::vector<double> ParseNumbers(std::string_view text);

/// A `transform` attribute, for points with a third coordinate of 1.
glm::dmat3 ParseTransform(std::string_view text);

/// The subpaths of a `d` attribute, transformed. One that ends where it began counts as closed.
std::vector<Curve> ParsePath(const std::string& data, const glm::dmat3& transform);

}  // namespace huevella::Svg
