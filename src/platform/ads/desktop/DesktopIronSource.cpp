/*
 * Answers the IronSource interface on desktop with placeholder ads, and tells the game how they
 * fare through its events. Interstitials are loaded when asked for, while rewarded video stocks
 * itself from init onwards; a flag for each says whether an ad is in hand, and showing the ad
 * takes it. The results of loads and full-screen shows travel as notices, which may arrive off the
 * main thread, so the flags are atomic. The banner is a placeholder object of its own, and its
 * visibility is applied on the main thread.
 */
#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/async/MainThread.h"
#include "engine/core/Log.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/desktop/BannerPlaceholder.h"
#include "platform/ads/desktop/FullScreenPlaceholder.h"
#include "platform/ads/desktop/TestAds.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

const std::string NETWORK_NAME = "test_network";
// The wait before rewarded video is tried again when there was no fill.
constexpr double REWARDED_RETRY_SECONDS = 10;

class DesktopIronSource final : public IronSource, public Owner {
public:
    // Test ads are the same for everybody, and load alike whether or not the app is in front. The
    // consent is only written down, so that one can see what a real network would have been told.
    void setConsent(bool consent) override {
        Log::Info("IronSource: told that the player {}", consent ? "consents" : "does not consent");
    }
    void shouldTrackNetworkState(bool) override {}
    void onApplicationPause(bool) override {}

    void init(const std::string&, const std::vector<IronSourceAdUnits>& units) override {
        Notices::Send([this] { onSdkInitializationCompletedEvent.Raise(); });
        // Rewarded video has no load call here, so its first stocking starts with init; if the
        // unit isn't listed, it stays unavailable.
        if (std::ranges::count(units, IronSourceAdUnits::REWARDED_VIDEO) > 0) {
            StockRewardedVideo(TestAds::LoadSeconds());
        }
    }

    void loadInterstitial() override {
        Notices::SendAfter(TestAds::LoadSeconds(), [this] {
            hasInterstitial = TestAds::HasFill(AdFormat::Interstitial);
            if (hasInterstitial) {
                interstitial.onAdReadyEvent.Raise(NETWORK_NAME);
            } else {
                interstitial.onAdLoadFailedEvent.Raise();
            }
        });
    }

    bool isInterstitialReady() const override { return hasInterstitial; }

    void showInterstitial(const std::string& placement) override {
        const auto failed = [this] { interstitial.onAdShowFailedEvent.Raise(); };
        // The exchange takes the ad in one step, so of two calls at once only one can show it and
        // the other gets the failed event. The ad stays spent even when the placeholder then
        // refuses to show.
        if (!hasInterstitial.exchange(false)) return Notices::Send(failed);

        const auto shown = [this, placement] {
            interstitial.onAdShowSucceededEvent.Raise();
            ReportImpression(AdFormat::Interstitial, placement);
        };
        const auto closed = [this] { interstitial.onAdClosedEvent.Raise(); };
        // The empty slot is `rewarded`, which the placeholder sends only after a countdown that
        // interstitials don't have.
        FullScreenPlaceholder::Show(AdFormat::Interstitial, placement, {failed, shown, {}, closed});
    }

    bool isRewardedVideoAvailable() const override { return hasRewardedVideo; }

    void showRewardedVideo(const std::string& placement) override {
        const auto failed = [this] { rewardedVideo.onAdShowFailedEvent.Raise(); };
        if (!hasRewardedVideo.exchange(false)) return Notices::Send(failed);
        Notices::Send([this] { rewardedVideo.onAdUnavailableEvent.Raise(); });
        // The stocking that brought this ad ended with its arrival, so after a single init no
        // second round of retries runs beside this one.
        StockRewardedVideo(TestAds::LoadSeconds());

        const auto shown = [this, placement] { ReportImpression(AdFormat::Rewarded, placement); };
        const auto rewarded = [this] { rewardedVideo.onAdRewardedEvent.Raise(); };
        const auto closed = [this] { rewardedVideo.onAdClosedEvent.Raise(); };
        FullScreenPlaceholder::Show(AdFormat::Rewarded, placement,
                                    {failed, shown, rewarded, closed});
    }

    void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position,
                    const std::string& placement) override {
        BannerPlaceholder::Request request;
        if (size.adaptive) request.size = {size.containerWidth, size.containerHeight};
        if (position == IronSourceBannerPosition::BOTTOM) request.position = {AdPosition::Bottom};
        isBannerVisible = true;
        placeholder.emplace(
            request,
            BannerPlaceholder::Outcomes{
                .failed = [this] { banner.onAdLoadFailedEvent.Raise(); },
                .loaded = [this] { banner.onAdLoadedEvent.Raise(); },
                .impression = [this, placement] { ReportImpression(AdFormat::Banner, placement); },
            });
    }

    void displayBanner() override { SetBannerVisible(true); }
    void hideBanner() override { SetBannerVisible(false); }
    void destroyBanner() override { placeholder.reset(); }

    float getDeviceScreenWidth() const override { return BannerPlaceholder::AdaptiveSize().x; }
    float getMaximalAdaptiveHeight(float) const override {
        return BannerPlaceholder::AdaptiveSize().y;
    }

private:
    void StockRewardedVideo(double delaySeconds) {
        // Each miss asks again 10 seconds later until there is fill: with a load time of 2, misses
        // at 2 and 12 seconds lead to a third try at 22. A hit ends the chain, and
        // showRewardedVideo starts the next.
        Notices::SendAfter(delaySeconds, [this] {
            hasRewardedVideo = TestAds::HasFill(AdFormat::Rewarded);
            if (hasRewardedVideo) return rewardedVideo.onAdAvailableEvent.Raise(NETWORK_NAME);
            rewardedVideo.onAdUnavailableEvent.Raise();
            StockRewardedVideo(REWARDED_RETRY_SECONDS);
        });
    }

    void ReportImpression(AdFormat format, const std::string& placement) {
        // Revenue is kept in millionths, while this event takes whole units: an interstitial's
        // 6000 becomes 0.006.
        onImpressionDataReadyEvent.Raise({
            .revenue = static_cast<double>(TestAds::RevenueOf(format).Value) / 1e6,
            .adUnit = std::string(TestAds::NameOf(format)),
            .placement = placement,
            .adNetwork = NETWORK_NAME,
            .instanceName = "desktop",
        });
    }

    // The flag is set at once on the calling thread, but `apply` reads it only when it runs on the
    // main thread. After a quick hide and display, both posted calls therefore apply the last
    // wish.
    void SetBannerVisible(bool visible) {
        isBannerVisible = visible;
        const auto apply = [this] {
            if (placeholder) placeholder->SetVisible(isBannerVisible);
        };
        if (IsMainThread()) {
            apply();
        } else {
            PostToMainThread({*this, apply});
        }
    }

    std::atomic<bool> hasInterstitial = false;
    std::atomic<bool> hasRewardedVideo = false;
    std::atomic<bool> isBannerVisible = false;
    std::optional<BannerPlaceholder> placeholder;
};

}  // namespace

std::unique_ptr<IronSource> IronSource::MakeDefault() {
    return std::make_unique<DesktopIronSource>();
}

}  // namespace huevella::platform
