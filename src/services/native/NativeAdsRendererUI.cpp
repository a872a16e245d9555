/*
 * Fills a layout with an ad's texts and images and hides the objects for which the ad has nothing.
 * The Show functions pass their object through Keep, which switches it on or off and adds the
 * click area, and they set the content only if Keep returns true.
 */
#include "services/native/NativeAdsRendererUI.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace huevella {
namespace {

constexpr std::size_t LONGEST_BODY_CHARACTERS = 100;
/// Only a rating above this is worth showing.
constexpr double GOOD_RATING = 4.0;

/// Hides the object or makes it a click area. True when it is to be filled.
bool Keep(const Handle<SceneObject>& object, bool hasContent) {
    if (!object || !object->IsActive()) return false;
    object->SetActive(hasContent);
    if (hasContent) BaseNativeAdRendererUI::AddBoxColliderToObject(*object);
    return hasContent;
}

void Show(const Handle<UiImage>& image, const std::shared_ptr<Texture>& texture) {
    if (image && Keep(image->Object(), texture != nullptr)) image->sprite = {texture};
}

void Show(const Handle<UiText>& label, std::string_view text) {
    if (label && Keep(label->Object(), !text.empty())) label->SetText(std::string(text));
}

}  // namespace

void NativeAdsRendererUI::RendererUi(const NativeAdData& data) {
    Show(icon, data.icon);
    Show(headline, data.headline);
    // Only the first image is shown, however many the ad has.
    Show(image, data.imageTextures.empty() ? nullptr : data.imageTextures.front());
    Show(bodyText, Utf8::Prefix(data.bodyText, LONGEST_BODY_CHARACTERS));
    // The button depends on the ad's text, not on the label, so a layout without a label still
    // gets its click area.
    if (Keep(ctaButton, !data.cta.empty()) && cta) cta->SetText(data.cta);

    const bool isWellRated = data.rating > GOOD_RATING;
    // A rating of 4.5 reads "4.5" and one of 5 reads "5"; exactly 4 is not above the limit and
    // hides label and star.
    Show(rating, isWellRated ? fmt::format("{:g}", data.rating) : "");
    Keep(star, isWellRated);
    Show(adchoice, data.adchoice);
}

void NativeAdsRendererUI::FakeRegisterObject() {
    // Adds missing colliders as a registration would, but tells the network nothing.
    EnsureColliders();
    for (const auto& object : listObjectImage) {
        const Vec3 scale = object->LocalScale();
        Log::Info("{} has the scale ({}, {}, {})", object->name, scale.x, scale.y, scale.z);
    }
}

}  // namespace huevella
