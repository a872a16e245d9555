#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace huevella {

class SLPictureData;
class ShowInterstitialController;
class ShowRewardedController;

/// Opens the picture that was tapped last, once the ad that stands before it has been passed.
class PictureInteractionController : public Component {
public:
    /// The newest one.
    static inline Handle<PictureInteractionController> Instance;

    /// For My Work. Its finished event must call `RequestPicture`.
    Handle<ShowInterstitialController> showInterstitialController;
    /// For locked pictures. Its events must call `AdShowSuccess` and `AdShowFailed`.
    Handle<ShowRewardedController> showRewardedController;

    void OnPictureClick(std::shared_ptr<SLPictureData> slPictureData);
    /// Picks the ad by the view and the picture, or opens the picture at once.
    void CheckAdsAndLoadPicture();
    /// Unlocks the picture for good and opens it.
    void RequestPicture();

    /// `isSuccess` tells whether the reward was earned.
    void AdShowSuccess(bool isSuccess);
    void AdShowFailed();

protected:
    void OnCreate() override { Instance = this; }

private:
    std::shared_ptr<SLPictureData> picture;
};

}  // namespace huevella
