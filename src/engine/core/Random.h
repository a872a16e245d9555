#pragma once

#include <cstdint>
#include <iterator>

/// The game's one source of chance. Any thread may use it.
namespace huevella::Random {

/// Makes the draws from here on repeatable.
void Seed(std::uint64_t seed);

/// From `min` up to but not including `end`; `min` when there is no such number.
int Int(int min, int end);

/// From `min` to `max`.
float Float(float min, float max);

/// One element of a list. An empty list throws.
template <class List>
auto& Pick(List& list) {
    return list.at(Int(0, static_cast<int>(std::size(list))));
}

}  // namespace huevella::Random
