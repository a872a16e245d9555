/*
 * Converts the held value when it is read, with `AsDouble` as the shared path for what the other
 * numeric readers don't handle themselves.
 */
#include "platform/firebase/RemoteValue.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace huevella::platform {

bool RemoteValue::AsBool() const {
    const auto* text = std::get_if<std::string>(&value);
    return (text && *text == "true") || AsDouble() != 0;
}

std::int64_t RemoteValue::AsLong() const {
    // Whole numbers skip the detour through double, which would round some beyond 2^53.
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    const double number = AsDouble();
    // The bound keeps the cast defined: 2.9 gives 2, while 1e19 and NaN give 0.
    return std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : 0;
}

double RemoteValue::AsDouble() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<double>(&value)) return *number;

    const auto& text = std::get<std::string>(value);
    double number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "12" gives 12, but "12px" gives 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::string RemoteValue::AsString() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace huevella::platform
