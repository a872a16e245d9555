/*
 * Feeds arbitrary bytes to the Base64 functions and to the parser of ad settings, and requires
 * that encoding is reversible and that a refused document changes nothing.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"
#include "QuorvaneFoundation/Util/Base64.h"
#include "fuzz/Fuzzer.h"

namespace huevella {

using namespace QuorvaneFoundation;
using QuorvaneAppSettingUtils::XorEncodeString;

constexpr const char* CODE = "test-ids";

std::vector<Bytes> fuzz::Seeds() {
    // Mixes multi-byte text, a number, a null and a nested object, so that mutations start from
    // varied values.
    constexpr const char* DOCUMENT = R"({"yandex": {"appOpen": "größe/🍎"}, "admob": {
        "appOpen": "a", "banner": 12, "interstitial": null, "nativeAd": {"top_banner": "n"}}})";
    return {BytesOf(XorEncodeString(DOCUMENT, CODE)), BytesOf(DOCUMENT)};
}

void fuzz::Try(ByteView input) {
    const std::string_view text = AsText(input);
    Require(Base64::Decode(Base64::Encode(text)) == text, "the stored document reads back");
    // The input need not be Base64 at all; the result is dropped, as only the call itself is
    // exercised.
    Base64::Decode(text);

    // The plain text as well, since the fuzzer can't see through the scrambling.
    for (const std::string& document : {XorEncodeString(text, CODE), std::string(text)}) {
        QuorvaneAppSettings settings;
        // Gives the settings a known value, so that a refused document which still altered it is
        // noticed.
        settings.ParseAdSettings(R"({"admob": {"banner": "earlier"}})");
        Require(settings.ParseAdSettings(document) || settings.AdmobBannerAdUnitId() == "earlier",
                "a document that is refused changes nothing");
    }
}

}  // namespace huevella
