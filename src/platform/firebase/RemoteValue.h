#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace huevella::platform {

/// One value of the remote configuration, readable as any type. What doesn't convert reads as
/// false, 0 or empty text.
struct RemoteValue {
    RemoteValue() = default;
    RemoteValue(bool flag) : value(flag) {}
    RemoteValue(int number) : value(std::int64_t{number}) {}
    RemoteValue(std::int64_t number) : value(number) {}
    RemoteValue(double number) : value(number) {}
    RemoteValue(std::string text) : value(std::move(text)) {}
    RemoteValue(const char* text) : value(std::string(text)) {}

    bool AsBool() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    std::string AsString() const;

    std::variant<std::string, bool, std::int64_t, double> value;
};

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

}  // namespace huevella::platform
