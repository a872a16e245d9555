#pragma once

#include "services/native/NativeAdsController.h"

namespace huevella {

/// A layout that shows a native ad, and tells the network which of its objects shows what.
class BaseNativeAdRendererUI : public Component {
public:
    /// A layout leaves empty what it does not show.
    Handle<SceneObject> objIcon, bojHeadline, objBodyText, objAdchoices;
    Handle<SceneObject> objStore, objPrice, objAdvertiserText, objResponseInfo;
    std::vector<Handle<SceneObject>> listObjectImage, listObjectAction;

    /// Shows the ad and registers the objects.
    void OnResponse(const NativeAdData& data, std::shared_ptr<NativeAdContainer> container);

    virtual void RendererUi(const NativeAdData& data) = 0;
    void RegisterObject(const NativeAdContainer& container);

    /// Gives the object a click area as large as its rectangle is now.
    static void AddBoxColliderToObject(SceneObject& obj);

protected:
    /// Gives a click area to each of the objects above that lacks one.
    void EnsureColliders() const;
};

}  // namespace huevella
