/*
 * Reduces an address to scheme, host and port, so that two addresses can be compared as peers.
 * Origin::Of checks the scheme first and leaves the rest to curl's own parser; IsPrivateChannel
 * builds on its result.
 */
#include "engine/net/Origin.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/net/Http.h"

namespace huevella {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The cast matters because tolower is undefined for negative char values.
    for (char& letter : lowered) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

std::string PartOf(CURLU& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(&url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return Lowered(text);
}

}  // namespace

std::optional<Origin> Origin::Of(std::string_view url) {
    const std::string scheme = Http::SchemeOf(url);
    // A NUL would cut the text short in c_str() below, and only the part before it would be
    // parsed.
    if ((scheme != "http" && scheme != "https") || url.find('\0') != url.npos) return {};

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return {};
    return Origin{scheme, PartOf(*parsed, CURLUPART_HOST), PartOf(*parsed, CURLUPART_PORT)};
}

bool Origin::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Http::SchemeOf(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find(':'));
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    };
    // Without a colon, the scheme would be the whole text; the size comparison rules that out.
    const bool isScheme = scheme.size() < url.size() && std::ranges::all_of(scheme, isAllowed);
    return isScheme ? Lowered(scheme) : "";
}

bool Http::IsPrivateChannel(std::string_view url) {
    const auto origin = Origin::Of(url);
    return origin && (origin->scheme == "https" || origin->IsLoopback());
}

}  // namespace huevella
