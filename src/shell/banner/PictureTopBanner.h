#pragma once

#include <memory>

#include "data/records/PictureKey.h"
#include "engine/scene/Component.h"

namespace huevella {

class Button;
class SLPictureData;
class ShowInterstitialController;
class ShowRewardedController;
class Texture;
class UiImage;

/// A page of the top banner that offers a random picture, behind an ad.
class PictureTopBanner : public Component {
public:
    Handle<UiImage> _pictureImage;
    Handle<Button> openNowBtn;
    /// Hidden when there is no picture to offer, which uncovers the page's placeholder.
    Handle<SceneObject> offer;

    void OnGetCurrentTextureSuccess(PictureKey key, std::shared_ptr<Texture> texture);
    void OnAdFailed();

protected:
    void OnStart() override;

    /// 0 when none fits.
    virtual int PickPictureId() = 0;
    void OpenPicture();

private:
    std::shared_ptr<SLPictureData> _selectedPicture;
};

/// Offers a locked picture for a rewarded ad.
class FreeAdsPicTopBanner : public PictureTopBanner {
public:
    Handle<ShowRewardedController> showRewardedController;

    void OnOpenNowClick();
    /// Opens the picture when the reward was earned.
    void OnAdSuccess(bool isSuccess);

protected:
    int PickPictureId() override;
};

/// Offers a free picture after an interstitial.
class FreeBonusPicTopBanner : public PictureTopBanner {
public:
    Handle<ShowInterstitialController> showInterstitialController;

    void OnColorNowClick();
    /// Opens the picture, whether or not an ad was shown.
    void OnAdSuccess(bool /*isSuccess*/) { OpenPicture(); }

protected:
    int PickPictureId() override;
};

}  // namespace huevella
