#pragma once

#include "services/native/BaseNativeAdRendererUI.h"

namespace huevella {

class UiImage;
class UiText;

/// Fills those of its elements that exist and are active, and hides any that the ad has nothing
/// for.
class NativeAdsRendererUI : public BaseNativeAdRendererUI {
public:
    Handle<UiImage> icon, image, adchoice;
    Handle<UiText> headline, bodyText, rating, cta;
    Handle<SceneObject> star, ctaButton;

    void RendererUi(const NativeAdData& data) override;

    /// For trying a layout out: adds the click areas without an ad.
    void FakeRegisterObject();
};

}  // namespace huevella
