/*
 * Orders dotted version numbers by parsing each into a list of numbers and comparing the lists.
 */
#include "shell/store/DottedVersion.h"

#include <charconv>
#include <optional>
#include <vector>

namespace huevella {
namespace {

std::optional<std::vector<unsigned>> Parse(std::string_view text) {
    std::vector<unsigned> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();; ++at) {
        const auto [after, error] = std::from_chars(at, end, numbers.emplace_back());
        if (error != std::errc() || (after != end && *after != '.')) return std::nullopt;
        if (after == end) break;
        // The loop's `++at` then steps over the dot, so "1." goes on to an empty number and is
        // rejected.
        at = after;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    // Without its trailing zeros "1.2.0" is {1, 2}, the same as "1.2".
    return numbers;
}

}  // namespace

bool IsOlderVersion(std::string_view version, std::string_view other) {
    const auto ours = Parse(version);
    const auto theirs = Parse(other);
    // Lists compare from the left, so {1, 2} comes before both {1, 10} and {1, 2, 1}.
    return ours && theirs && *ours < *theirs;
}

}  // namespace huevella
