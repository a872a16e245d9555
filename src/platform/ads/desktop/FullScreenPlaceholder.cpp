/*
 * Shows one full-screen test ad at a time and sends its outcomes as notices. Show builds a canvas
 * and puts the component on it; from then on OnUpdate runs the reward countdown and listens for
 * Back, and Close takes the canvas down. The `showing` handle has to turn empty with the component
 * before another ad can start.
 */
#include "platform/ads/desktop/FullScreenPlaceholder.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "platform/ads/desktop/Placeholder.h"
#include "platform/ads/desktop/TestAds.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {

using namespace Placeholder;

void FullScreenPlaceholder::Show(AdFormat format, const std::string& caption, Outcomes outcomes) {
    if (showing || TestAds::FailsToShow(format)) {
        Notices::Send(outcomes.failed);
        return;
    }
    // Must come before the move below empties `outcomes`.
    Notices::Send(outcomes.shown);
    UiRect& screen = NewCanvas("FullScreenAd", Depth::FullScreen);
    showing = screen.Add<FullScreenPlaceholder>(std::move(outcomes));
    showing->Build(screen, format, caption);
}

void FullScreenPlaceholder::Build(UiRect& screen, AdFormat format, const std::string& caption) {
    Box(screen, "Backdrop", DARK);
    UiRect& card = Box(screen, "Card", SLATE).Center({840, 480});
    Text(card, "Title", "Test ad", 120, WHITE).Area().AlongTop(160, 70);
    Text(card, "Format", std::string(TestAds::TitleOf(format)), 56, LIGHT).Area().AlongTop(80, 240);
    Text(card, "Caption", caption, 36, MUTED).Area().AlongBottom(60, 50, 30);

    Button& close = TextButton(screen, "AdClose", "Close", ACCENT);
    close.Area().Pin(Anchor::TOP_RIGHT, {-48, -110}, {260, 144});
    close.onClick.Add(*this, &FullScreenPlaceholder::Close);

    // Other formats leave `countdown` empty, so OnUpdate doesn't count for them and `rewarded` is
    // not sent.
    if (format != AdFormat::Rewarded && format != AdFormat::RewardedInterstitial) return;
    hint = Text(screen, "AdHint", "Watch to the end to get your reward", 44, LIGHT);
    hint->Area().Center({960, 80}, {0, -330});
    countdown = Text(screen, "AdCountdown", fmt::format("{}", REWARD_SECONDS), 140, WHITE);
    countdown->Area().Center({300, 180}, {0, -480});
}

void FullScreenPlaceholder::OnCreate() {
    Application::ReportCover(true);
}

void FullScreenPlaceholder::OnDestroy() {
    Application::ReportCover(false);
}

void FullScreenPlaceholder::OnUpdate() {
    // The countdown stands still in the background, and an ad already closed can't earn its reward
    // afterwards.
    if (Application::IsInBackground() || Object().IsBeingDestroyed()) return;
    // Comes before the key check, so a Back press in the frame that completes the countdown still
    // earns the reward.
    if (countdown) CountDown();
    if (Input::WasKeyPressed(Key::Back)) Close();
}

void FullScreenPlaceholder::CountDown() {
    secondsToReward -= Clock::RealDeltaSeconds();
    if (secondsToReward > 0) {
        // Rounded up, so 2.4 seconds left reads 3, and the last number seen is 1 rather than 0.
        countdown->SetText(fmt::format("{}", std::ceil(secondsToReward)));
        return;
    }
    // This has to empty the `countdown` handle, so that OnUpdate stops calling here and the reward
    // is sent once.
    countdown->Object().Destroy();
    hint->SetText("You have earned your reward!");
    Notices::Send(outcomes.rewarded);
}

void FullScreenPlaceholder::Close() {
    // A click and Back in the same frame would otherwise send `closed` twice.
    if (Object().IsBeingDestroyed()) return;
    Object().Destroy();
    Notices::Send(outcomes.closed);
}

}  // namespace huevella::platform
