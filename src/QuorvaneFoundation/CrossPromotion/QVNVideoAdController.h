#pragma once

#include <optional>

#include "QuorvaneFoundation/CrossPromotion/QVNAd.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace huevella {
class UiText;
namespace platform {
class VideoPlayer;
}
}  // namespace huevella

namespace QuorvaneFoundation {
using namespace huevella;

/// Shows one cross-promotion ad. Its video plays while this is enabled.
class QVNVideoAdController : public Component {
public:
    Handle<platform::VideoPlayer> _videoPlayer;
    Handle<UiText> _txtTitle;
    Handle<UiText> _txtCta;
    std::string _placement = "default";

    /// Raised when the texts have been filled in, for a screen that hides them until then.
    Event<> OnAdReceived;

    /// Reports the click and opens the tracking address, if that leads to the web or the store.
    void OnCtaClick();
    /// Does so only once.
    void ReportImpression();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine RequestInNextFrame();
    void OnAdRequestCompleted(const QVNAd& ad);
    void Present();

    std::optional<QVNAd> _ad;
    bool _videoLoaded = false;
    bool _isPresenting = false;
    bool _impressionReported = false;
};

}  // namespace QuorvaneFoundation
