#pragma once

#include "services/native/NativeAdsRendererUI.h"

namespace huevella {

/// Shows a native ad in the one of four layouts that suits the images it has.
class CellNativeAdsUIController : public Component {
public:
    /// For an icon alone, an image alone, both, and neither.
    Handle<NativeAdsRendererUI> option1, option2, option3, option4;
    /// Shown while no layout is.
    Handle<SceneObject> loadingObj;
    /// An ad with both is shown with its icon alone.
    bool isPrioritizeIcon = false;

    void OnResponse(const NativeAdData& data, std::shared_ptr<NativeAdContainer> container);

protected:
    void OnCreate() override { ShowOnly(nullptr); }

private:
    Handle<NativeAdsRendererUI> LayoutFor(const NativeAdData& data) const;
    void ShowOnly(const Handle<NativeAdsRendererUI>& chosen);
};

}  // namespace huevella
