/*
 * Checks that a downloaded catalogue survives being encoded for the local copy and decoded again,
 * and that its category names can be put in upper case. Bytes that do not decode are passed over.
 */
#include "data/formats/CatalogueFile.h"
#include "engine/core/Utf8.h"
#include "fuzz/Fuzzer.h"

namespace huevella {

std::vector<Bytes> fuzz::Seeds() {
    const CloudCategory food{
        4, {{"fr", "Mets"}, {"en", "Food"}}, 1, CollectionType::Vip, 1, "icon", {8, 7}};
    const CloudGameData catalogue{
        .views = {{27, "Home", "today", {}, {food, {.id = 5}}}},
        .pictures = {{7, PictureType::Ads, 2, 3, "t/7", "l/7", "Äpfel"}, {.id = 8, .dataUrl = ""}},
        .prefixURL = "https://pictures.example/"};
    return {EncodeCatalogue(catalogue), EncodeCatalogue({})};
}

void fuzz::Try(ByteView input) {
    const auto catalogue = DecodeCatalogue(input);
    if (!catalogue) return;
    // Both sides are optionals, so a second decoding that fails counts as a difference too.
    Require(DecodeCatalogue(EncodeCatalogue(*catalogue)) == catalogue,
            "the local copy reads back as what was downloaded");

    for (const CloudView& view : catalogue->views) {
        for (const CloudCategory& category : view.categories) {
            for (const auto& [code, name] : category.name) Utf8::ToUpper(name.value_or(""));
        }
    }
}

}  // namespace huevella
