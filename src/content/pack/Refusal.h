#pragma once

#include <stdexcept>
#include <string>

namespace huevella {

/// A source that can't be packed. The text says where and why, as "file: shape: reason".
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs `step`, and puts `place` in front of the text of whatever it refuses.
auto Within(const std::string& place, const auto& step) {
    try {
        return step();
    } catch (const Refusal& refusal) {
        throw Refusal(place + ": " + refusal.what());
    }
}

}  // namespace huevella
