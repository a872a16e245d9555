#pragma once

#include <deque>
#include <map>
#include <queue>

#include "QuorvaneFoundation/Ads/Native/NativeAdContainer.h"
#include "engine/core/Callback.h"

namespace QuorvaneFoundation {

/// Loads native ads by placement, and hands each to exactly one requester. Main thread only.
class NativeAdManager : public Owner {
public:
    /// Gets null when there is no ad.
    using LoadCallback = Callback<std::shared_ptr<NativeAdContainer>>;

    static constexpr int REFILL_ADS_CHECK_INTERVAL_SECONDS = 180;

    static NativeAdManager& Instance();

    /// Starts the ad network, unless native ads are switched off.
    void Initialize();

    /// Answers at once with a spare ad, or else joins the placement's line and requests one. A
    /// callback that is in the line already keeps its one place. Without an ad unit it just waits.
    void LoadAd(const std::string& placement, LoadCallback adLoadingFinishedCallback);
    void UnRegisterListener(const std::string& placement, const LoadCallback& callback);

    /// Empty when the placement has none.
    std::string GetAdUnitForPlacement(const std::string& placement) const;

private:
    NativeAdManager() = default;

    void RequestAd(const std::string& placement);
    void OnLoadFinished(const std::string& placement, std::shared_ptr<platform::NativeAd> ad);

    std::map<std::string, std::queue<std::shared_ptr<NativeAdContainer>>> _ads;
    std::map<std::string, std::deque<LoadCallback>> _pendingAdLoadedCallbacks;
};

}  // namespace QuorvaneFoundation
