#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/ads/AdFormat.h"

namespace huevella {
class UiRect;
class UiText;
}  // namespace huevella

namespace huevella::platform {

/// A full-screen test ad. While it shows it takes the input, and the game is paused.
class FullScreenPlaceholder final : public Component {
public:
    /// Sent as notices: either `failed` alone, or `shown`, perhaps `rewarded`, and `closed`.
    struct Outcomes {
        std::function<void()> failed, shown, rewarded, closed;
    };

    /// Fails when the settings say so or another one is showing. `caption` says whose ad it is.
    static void Show(AdFormat format, const std::string& caption, Outcomes outcomes);

    explicit FullScreenPlaceholder(Outcomes outcomes) : outcomes(std::move(outcomes)) {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    bool RunsWhilePaused() const override { return true; }

private:
    static constexpr float REWARD_SECONDS = 3;

    void Build(UiRect& screen, AdFormat format, const std::string& caption);
    void CountDown();
    void Close();

    static inline Handle<FullScreenPlaceholder> showing;

    Outcomes outcomes;
    /// Only a rewarded ad has these.
    Handle<UiText> countdown, hint;
    float secondsToReward = REWARD_SECONDS;
};

}  // namespace huevella::platform
