#pragma once

#include <optional>

#include "QuorvaneFoundation/CrossPromotion/AdActionRequestBody.h"
#include "QuorvaneFoundation/CrossPromotion/QVNAd.h"
#include "engine/core/Callback.h"
#include "engine/io/Files.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// Fetches the ads for the maker's other apps once in a run, and reports what becomes of them.
/// `RestClient` must be live. Main thread only.
class CrossPromotionAdManager : public Owner {
public:
    using AdCallback = Callback<const QVNAd&>;

    static constexpr const char* CACHE_FILE_NAME = "cross_promotion_ads.json";
    /// The section of the settings whose `url` is the service's address.
    static constexpr const char* SETTINGS_SECTION = "crossPromotion";
    static constexpr const char* ADS_PATH = "/v1/cross-promotion/ads";
    static constexpr const char* AD_ACTION_PATH = "/v1/cross-promotion/data";

    static CrossPromotionAdManager& Instance();

    static std::string ADS_URL();
    static std::string AD_ACTION_URL();
    static Path CacheFilePath();

    /// Starts the download ahead of the first request.
    void Initialize();

    /// Answers with a random ad, at once or when the list has been downloaded, or read from the
    /// cache after a failed download. With an empty list there is no answer.
    void RequestAd(AdCallback callback);
    void RemovePendingListener(const AdCallback& callback);

    void ReportImpression(const QVNAd& ad, const std::string& placement);
    void ReportClick(const QVNAd& ad, const std::string& placement);

    /// The ad's tracking address, telling where the click came from.
    static std::string GetContextTrackingUrl(const QVNAd& ad, const std::string& placement);

private:
    using CreateBody = decltype(&AdActionRequestBody::Builder::CreateClick);

    CrossPromotionAdManager() = default;

    void LoadAds();
    void LoadFromCloud();
    void OnDownloaded(const std::string& text);
    void OnDownloadFailed();
    void AnswerPendingRequests();
    void AnswerWithRandomAd(const AdCallback& callback) const;
    void Report(CreateBody create, int adId, const std::string& placement);

    bool _adLoading = false;
    bool _initialized = false;
    std::vector<AdCallback> _pendingAdRequestActions;
    std::optional<std::vector<QVNAd>> _ads;
};

}  // namespace QuorvaneFoundation
