#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace huevella {

/// The peer that an address names, read by the same code that makes the connection.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    /// Nothing unless it is a well-formed http or https address.
    static std::optional<Origin> Of(std::string_view url);

    bool IsLoopback() const;
    bool operator==(const Origin&) const = default;
};

}  // namespace huevella
