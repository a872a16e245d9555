#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "platform/ads/MobileAds.h"

namespace huevella {
class SceneObject;
class UiRect;
}  // namespace huevella

namespace huevella::platform {

/// One load of a test banner or MREC, on screen until it is destroyed. Main thread only.
class BannerPlaceholder : public Owner {
public:
    /// In density units.
    static constexpr Vec2 BANNER_SIZE{320, 50};
    static constexpr Vec2 MREC_SIZE{300, 250};
    /// As wide as the screen.
    static Vec2 AdaptiveSize();

    struct Request {
        AdFormat format = AdFormat::Banner;
        /// In density units.
        Vec2 size = BANNER_SIZE;
        AdPosition position;
        /// It opens large, and shrinks on a tap or by itself.
        bool collapsible = false;
        bool visible = true;
    };

    /// Sent as notices: `failed`, or `loaded` and then `impression` once it is first seen.
    struct Outcomes {
        std::function<void()> failed, loaded, impression;
    };

    BannerPlaceholder(const Request& request, Outcomes outcomes);
    ~BannerPlaceholder() override;

    void SetVisible(bool visible);

private:
    void FinishLoading();
    void Build();
    void Expand(UiRect& screen, Vec2 anchor, float stripHeight);

    Request request;
    Outcomes outcomes;
    Handle<SceneObject> canvas;
};

}  // namespace huevella::platform
