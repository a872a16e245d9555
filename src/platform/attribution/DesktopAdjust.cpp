/*
 * Stands in for the attribution service by writing what it is told to a journal file. A short
 * registration delay runs after start, and until it is over getAdid answers with an empty string,
 * as the interface allows.
 */
#include <atomic>

#include "platform/attribution/Adjust.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

constexpr double REGISTRATION_SECONDS = 0.5;
constexpr const char* DEVICE_ID = "desktop";
/// What a phone answers when its owner has turned ad tracking off.
constexpr const char* NO_ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";

class DesktopAdjust final : public Adjust {
public:
    void start(const AdjustConfig& config) override {
        const bool isLive = config.environment == AdjustConfig::Environment::Production;
        // Of the whole config, only the environment has an effect here.
        journal.Write("start", {{"environment", isLive ? "production" : "sandbox"}});
        Notices::SendAfter(REGISTRATION_SECONDS, [this] { isRegistered = true; });
    }

    // The token itself becomes the event's name in the journal.
    void trackEvent(std::string_view eventToken) override { journal.Write(eventToken); }

    void trackAdRevenue(const AdjustAdRevenue& revenue) override {
        journal.Write("ad_revenue", {{"source", revenue.source},
                                     {"revenue", revenue.amount},
                                     {"currency", revenue.currency},
                                     {"network", revenue.adRevenueNetwork},
                                     {"unit", revenue.adRevenueUnit},
                                     {"placement", revenue.adRevenuePlacement}});
    }

    std::string getAdid() const override { return isRegistered ? DEVICE_ID : ""; }

    void getAdvertisingId(Callback<const std::string&> done) override {
        // Answered by a notice, so the caller must not count on having the id when the call
        // returns.
        Notices::Send([done] { done(NO_ADVERTISING_ID); });
    }

private:
    EventJournal journal{"attribution.jsonl"};
    // Written by the notice that ends registration, and read from whatever thread asks for the id.
    std::atomic<bool> isRegistered = false;
};

}  // namespace

std::unique_ptr<Adjust> Adjust::MakeDefault() {
    return std::make_unique<DesktopAdjust>();
}

}  // namespace huevella::platform
