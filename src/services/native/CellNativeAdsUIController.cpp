/*
 * Picks one of four layouts by the images an ad has, shows it alone and passes the ad on to it.
 */
#include "services/native/CellNativeAdsUIController.h"

#include "engine/scene/SceneObject.h"

namespace huevella {

void CellNativeAdsUIController::OnResponse(const NativeAdData& data,
                                           std::shared_ptr<NativeAdContainer> container) {
    if (!container) return loadingObj->SetActive(true);
    const auto layout = LayoutFor(data);
    ShowOnly(layout);
    layout->OnResponse(data, std::move(container));
}

Handle<NativeAdsRendererUI> CellNativeAdsUIController::LayoutFor(const NativeAdData& data) const {
    const bool hasImages = !data.imageTextures.empty();
    // Without an icon, isPrioritizeIcon plays no part. An ad with both gets option3, or option1 if
    // the flag is set.
    if (!data.icon) return hasImages ? option2 : option4;
    return hasImages && !isPrioritizeIcon ? option3 : option1;
}

void CellNativeAdsUIController::ShowOnly(const Handle<NativeAdsRendererUI>& chosen) {
    for (const auto& layout : {option1, option2, option3, option4}) {
        layout->Object().SetActive(layout == chosen);
    }
    // A null choice, as at creation, brings this up in place of a layout.
    loadingObj->SetActive(!chosen);
}

}  // namespace huevella
