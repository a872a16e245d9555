/*
 * Stands in for the ad networks and the consent form: calls are noted as short strings, and
 * callbacks are kept until a test calls them. Nothing answers by itself, so a test decides when,
 * in what order and whether an answer comes. The log is guarded by a lock, while the kept
 * callbacks are plain fields holding just the latest one.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/MobileAds.h"

/// Networks that note what they are asked, and answer only when a test raises their events.
namespace huevella::platform {

class CallLog {
public:
    void Note(std::string call) {
        std::scoped_lock lock(mutex);
        calls.push_back(std::move(call));
    }

    /// The calls since it was last asked.
    std::vector<std::string> Take() {
        // The list is swapped for an empty one under the lock, so a call noted at the same time
        // lands in this batch or the next, never in both.
        std::scoped_lock lock(mutex);
        return std::exchange(calls, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> calls;
};

struct ScriptedIronSource : IronSource, CallLog {
    void setConsent(bool consent) override { Note(consent ? "consent" : "no consent"); }
    // Not noted, so lists of expected calls needn't mention it.
    void shouldTrackNetworkState(bool) override {}
    void init(const std::string&, const std::vector<IronSourceAdUnits>& units) override {
        // Looks at the first unit only, so the list must not be empty.
        Note(units.front() == IronSourceAdUnits::BANNER ? "init banner" : "init");
    }
    void onApplicationPause(bool pause) override { Note(pause ? "pause" : "resume"); }

    void loadInterstitial() override { Note("load interstitial"); }
    bool isInterstitialReady() const override { return hasInterstitial; }
    void showInterstitial(const std::string& placement) override {
        Note("interstitial " + placement);
    }
    bool isRewardedVideoAvailable() const override { return hasRewardedVideo; }
    void showRewardedVideo(const std::string& placement) override { Note("rewarded " + placement); }

    void loadBanner(const IronSourceBannerSize&, IronSourceBannerPosition position,
                    const std::string&) override {
        Note(position == IronSourceBannerPosition::BOTTOM ? "load bottom" : "load top");
    }
    void displayBanner() override { Note("display"); }
    void hideBanner() override { Note("hide"); }
    void destroyBanner() override { Note("destroy"); }
    float getDeviceScreenWidth() const override { return 400; }
    float getMaximalAdaptiveHeight(float) const override { return adaptiveHeight; }

    // Atomic, so that a test can change the flags while another thread asks for them.
    std::atomic<bool> hasInterstitial = false;
    std::atomic<bool> hasRewardedVideo = false;
    float adaptiveHeight = 80;
};

// Keeps the reward callback instead of calling it, so a test can show an ad without earning
// anything. Showing it again replaces the callback and raises the count.
struct ScriptedAd : FullScreenAd {
    void Show(Callback<> onRewardEarned) override {
        reward = std::move(onRewardEarned);
        ++shows;
    }
    void Destroy() override { isDestroyed = true; }

    Callback<> reward;
    int shows = 0;
    bool isDestroyed = false;
};

// Notes its loads in the log of the network that created it, through a reference, so it must not
// load after that network is gone. Showing and hiding change only the flag and leave no entry.
struct ScriptedView : BannerView {
    ScriptedView(CallLog& log, AdPosition position) : log(log), position(position) {}

    void LoadAd(const AdRequest& request) override {
        std::string call = position.place == AdPosition::Bottom ? "load bottom" : "load top";
        // With an extra "a" of value "b", a view at the bottom notes "load bottom a=b".
        for (const auto& [name, value] : request.extras) call += " " + name + "=" + value;
        log.Note(call);
    }
    void Show() override { isVisible = true; }
    void Hide() override { isVisible = false; }
    void Destroy() override { isVisible = false; }
    float HeightInPixels() const override { return 90; }

    CallLog& log;
    AdPosition position;
    bool isVisible = false;
};

struct ScriptedMobileAds : MobileAds, CallLog {
    // Initialization stays open until a test calls the kept callback.
    void Initialize(Callback<> done) override { finishInitializing = std::move(done); }

    void Load(AdFormat, const std::string& adUnitId, const AdRequest&,
              Callback<std::shared_ptr<FullScreenAd>> done) override {
        // The format isn't noted, so only the unit id tells loads apart.
        Note("load " + adUnitId);
        // A newer load overwrites the callback of an older one, which can then no longer be
        // answered through Fill.
        answer = std::move(done);
    }

    std::shared_ptr<BannerView> CreateBannerView(const std::string&, AdSize,
                                                 AdPosition position) override {
        // The view is shared with the caller, so a test can still look at it after the caller lets
        // go.
        return view = std::make_shared<ScriptedView>(*this, position);
    }

    /// Answers the latest load with an ad.
    std::shared_ptr<ScriptedAd> Fill() {
        const auto ad = std::make_shared<ScriptedAd>();
        // Needs a load before it. The callback isn't cleared, so a second Fill answers the same
        // load again with another ad.
        answer(ad);
        return ad;
    }

    Callback<> finishInitializing;
    Callback<std::shared_ptr<FullScreenAd>> answer;
    /// The latest one.
    std::shared_ptr<ScriptedView> view;
};

// Updating and showing the form are answered separately, through their own callbacks.
struct ScriptedConsent : ConsentPlatform, CallLog {
    void Update(const ConsentRequestParameters&, Callback<const Error&> done) override {
        Note("update");
        answerUpdate = std::move(done);
    }
    void LoadAndShowConsentFormIfRequired(Callback<const Error&> done) override {
        Note("form");
        answerForm = std::move(done);
    }
    std::optional<bool> Answer() const override { return answer; }

    Callback<const Error&> answerUpdate, answerForm;
    // Empty means that the user hasn't chosen yet. A test sets it itself, as answering the form
    // doesn't change it.
    std::optional<bool> answer;
};

}  // namespace huevella::platform
