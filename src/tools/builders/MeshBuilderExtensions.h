/*
 * Small helpers for the mesh builders: they append several items to a list in one call, walk a
 * list by neighbouring pairs, and take the angle of a vector in the XY plane.
 */
#pragma once

#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace huevella::tools::MeshBuilderExtensions {

// In radians from the positive x axis, from -π to π; z is ignored.
inline float Atan2XY(Vec3 v) {
    return std::atan2(v.y, v.x);
}

// The braces copy both items before the list grows, so `a` and `b` may refer to elements of `list`
// itself.
template <class T>
std::vector<T>& Add2(std::vector<T>& list, const T& a, const T& b) {
    list.insert(list.end(), {a, b});
    return list;
}

template <class T>
std::vector<T>& Add3(std::vector<T>& list, const T& a, const T& b, const T& c) {
    list.insert(list.end(), {a, b, c});
    return list;
}

// `more` must be a different list, because inserting a vector's own range into itself is
// undefined.
template <class T>
std::vector<T>& AddAll(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

/// `f` of each item and the next; for a loop, lastly of the last and the first.
template <class T, class F>
auto Differences(const std::vector<T>& list, F f, bool loop) {
    // For n items there are n - 1 results, or n for a loop. With `f` as second minus first, {1, 4,
    // 9} gives 3 and 5, and a loop adds -8.
    std::vector<std::invoke_result_t<F, T, T>> differences;
    for (std::size_t i = 1; i < list.size(); ++i) differences.push_back(f(list[i - 1], list[i]));
    if (loop && !list.empty()) differences.push_back(f(list.back(), list.front()));
    return differences;
}

}  // namespace huevella::tools::MeshBuilderExtensions
