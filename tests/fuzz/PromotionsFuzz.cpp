/*
 * Parses arbitrary text as a list of promoted ads and checks that each title is sound UTF-8. Text
 * that does not parse is passed over.
 */
#include "QuorvaneFoundation/CrossPromotion/QVNAd.h"
#include "engine/core/Utf8.h"
#include "engine/io/JsonHelper.h"
#include "fuzz/Fuzzer.h"

namespace huevella {

std::vector<Bytes> fuzz::Seeds() {
    const nlohmann::json ad{{"id", 1},
                            {"title", "Hüpfende Freunde"},
                            {"videoUrl", "https://ads.example/clip.mp4"},
                            {"trackingUrl", "https://ads.example/page?campaign=1"},
                            {"packageBundle", nullptr},
                            {"ctaTexts", nlohmann::json::array({"Look", "Meet them"})}};
    // The second seed is written by hand, so that its id can arrive in exponent notation: 2.0e1 is
    // 20 in floating-point form.
    return {BytesOf(JsonHelper::arrayToJson(std::vector{ad, ad})), BytesOf(R"([{"id": 2.0e1}])")};
}

void fuzz::Try(ByteView input) {
    const auto ads = JsonHelper::getJsonArray<QuorvaneFoundation::QVNAd>(AsText(input));
    if (!ads) return;
    for (const auto& ad : *ads) {
        Require(Utf8::Encode(Utf8::Decode(ad.title)) == ad.title, "a title is sound UTF-8");
    }
}

}  // namespace huevella
