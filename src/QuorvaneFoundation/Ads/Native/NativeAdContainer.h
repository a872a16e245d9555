#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace huevella::platform {
class NativeAd;
}

namespace QuorvaneFoundation {
using namespace huevella;

/// One loaded native ad. It tells the analytics when the ad has been seen.
class NativeAdContainer {
public:
    NativeAdContainer(std::shared_ptr<platform::NativeAd> nativeAd, DateTime loadedTime,
                      std::string placement);

    bool Seen() const { return _seen; }
    void SetSeen(bool value) { _seen = value; }

    void Destroy();

    const std::shared_ptr<platform::NativeAd> NativeAd;
    /// Local time.
    const DateTime LoadedTime;

private:
    std::string _placement;
    bool _seen = false;
};

}  // namespace QuorvaneFoundation
