#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// One moment at which an app-open ad may be shown.
class BaseShowAoaController : public Component {
public:
    std::string _placement;
    /// Raised when the ad has gone, or at once when none is shown.
    Event<> _onAdClosed;

    /// Shows an ad if there is one and no other full-screen ad is about to show, is showing or
    /// has just ended.
    void ShowIfAvailable();
    void InvokeOnAdClosed() { _onAdClosed.Raise(); }

protected:
    virtual bool ShouldShowAoa() const = 0;
};

}  // namespace QuorvaneFoundation
