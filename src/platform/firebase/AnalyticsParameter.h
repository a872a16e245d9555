#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace huevella::platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// In the order they are reported.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Analytics has no truth values; it takes these two texts.
inline std::string AnalyticsFlag(bool value) {
    return value ? "True" : "False";
}

}  // namespace huevella::platform
