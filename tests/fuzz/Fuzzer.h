#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"

/// A fuzz target is one file that defines `Seeds` and `Try`. `./check --fuzz` runs them all.
namespace huevella::fuzz {

/// Sound inputs to start from.
std::vector<Bytes> Seeds();

/// Does with one input what the game would do with it.
void Try(ByteView input);

/// Ends the run as a crash would, unless the promise holds.
void Require(bool holds, const char* promise);

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace huevella::fuzz
