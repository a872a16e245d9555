#pragma once

#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "tools/support/VectorText.h"

namespace huevella::tools {

/// Compares the X and Y of a list of points. A NaN is near nothing.
template <class Points>
testing::AssertionResult Near(const Points& points, const std::vector<Vec2>& expected) {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
    if (std::ranges::equal(points, expected, near, [](auto point) { return Vec2(point); })) {
        return testing::AssertionSuccess();
    }
    std::string text = "the points are";
    for (const auto point : points) text += ' ' + ToText(point);
    return testing::AssertionFailure() << text;
}

}  // namespace huevella::tools
