#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "platform/Service.h"

namespace huevella::platform {

struct AdjustConfig {
    enum class Environment { Sandbox, Production };
    enum class Logging { Everything, ErrorsOnly };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    Logging logLevel = Logging::Everything;
    bool launchDeferredDeeplink = false;
    Callback<const std::string&> onDeferredDeeplink;
    bool sendInBackground = false;
};

/// What one ad impression earned.
struct AdjustAdRevenue {
    explicit AdjustAdRevenue(std::string source) : source(std::move(source)) {}

    void setRevenue(double newAmount, std::string newCurrency) {
        amount = newAmount;
        currency = std::move(newCurrency);
    }

    std::string source;
    double amount = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

/// The attribution service. Any thread may call it, and it answers on a thread of its own.
class Adjust : public Service<Adjust> {
public:
    static std::unique_ptr<Adjust> MakeDefault();

    virtual void start(const AdjustConfig& config) = 0;
    virtual void trackEvent(std::string_view eventToken) = 0;
    virtual void trackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    /// The service's id of this device; empty until it has assigned one.
    virtual std::string getAdid() const = 0;
    virtual void getAdvertisingId(Callback<const std::string&> done) = 0;
};

}  // namespace huevella::platform
