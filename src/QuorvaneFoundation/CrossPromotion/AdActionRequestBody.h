#pragma once

#include <string>

namespace QuorvaneFoundation {

/// The report that a cross-promotion ad was seen or clicked.
struct AdActionRequestBody {
    /// Fills in what the system knows.
    struct Builder {
        static AdActionRequestBody CreateImpression(int adId, const std::string& advertisingId,
                                                    const std::string& placement);
        static AdActionRequestBody CreateClick(int adId, const std::string& advertisingId,
                                               const std::string& placement);
    };

    int adId = 0;
    /// "impression" or "click".
    std::string type;
    std::string advertisingId;
    std::string osVersion;
    std::string appVersion;
    std::string deviceModel;
    std::string placement;

    std::string ToJson() const;
};

}  // namespace QuorvaneFoundation
