/*
 * Serves the MobileAds interface with placeholders. Load hands out a full-screen ad good for one
 * showing, and CreateBannerView a view that builds its placeholder when LoadAd is called. The two
 * differ in how their events find them: a full-screen ad is kept alive by its own outcomes, while
 * a banner view is only watched and may go first.
 */
#include <atomic>
#include <optional>

#include "platform/ads/MobileAds.h"
#include "platform/ads/desktop/BannerPlaceholder.h"
#include "platform/ads/desktop/FullScreenPlaceholder.h"
#include "platform/ads/desktop/TestAds.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

class TestFullScreenAd final : public FullScreenAd,
                               public std::enable_shared_from_this<TestFullScreenAd> {
public:
    TestFullScreenAd(AdFormat format, std::string adUnitId)
        : format(format), adUnitId(std::move(adUnitId)) {}

    // Needs the ad to be held by a shared_ptr, as Load creates it, or shared_from_this throws.
    // `self` in the outcomes keeps the ad alive while it is on screen, even if the game lets go of
    // it.
    void Show(Callback<> onRewardEarned) override {
        const auto self = shared_from_this();
        const auto failed = [self] { self->OnAdFullScreenContentFailed.Raise(); };
        // The first Show claims the ad; a second one, or one after Destroy, only gets the failed
        // event.
        if (isSpent.exchange(true)) return Notices::Send(failed);

        const auto shown = [self] {
            self->OnAdImpressionRecorded.Raise();
            self->OnAdPaid.Raise(TestAds::RevenueOf(self->format));
        };
        const auto closed = [self] { self->OnAdFullScreenContentClosed.Raise(); };
        FullScreenPlaceholder::Show(format, adUnitId, {failed, shown, onRewardEarned, closed});
    }

    // Keeps a later Show from starting, and leaves an ad that is already on screen alone.
    void Destroy() override { isSpent = true; }

private:
    const AdFormat format;
    const std::string adUnitId;
    std::atomic<bool> isSpent = false;
};

class TestBannerView final : public BannerView,
                             public std::enable_shared_from_this<TestBannerView> {
public:
    TestBannerView(AdSize size, AdPosition position) {
        wish.position = position;
        if (size == AdSize::AnchoredAdaptive) wish.size = BannerPlaceholder::AdaptiveSize();
        if (size == AdSize::MediumRectangle) {
            wish.format = AdFormat::Mrec;
            wish.size = BannerPlaceholder::MREC_SIZE;
        }
    }

    void LoadAd(const AdRequest& request) override {
        wish.collapsible = request.extras.contains("collapsible");
        const auto impression = [revenue = TestAds::RevenueOf(wish.format)](BannerView& view) {
            view.OnAdImpressionRecorded.Raise();
            view.OnAdPaid.Raise(revenue);
        };
        placeholder.emplace(
            wish, BannerPlaceholder::Outcomes{
                      .failed = Notice([](BannerView& view) { view.OnBannerAdLoadFailed.Raise(); }),
                      .loaded = Notice([](BannerView& view) { view.OnBannerAdLoaded.Raise(); }),
                      .impression = Notice(impression),
                  });
    }

    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
    void Destroy() override { placeholder.reset(); }
    // At 320 dpi a unit is 2 pixels, so a height of 50 gives 100.
    float HeightInPixels() const override { return wish.size.y * TestAds::PixelsPerUnit(); }

private:
    void SetVisible(bool visible) {
        // Kept in `wish` as well, so that a Show or Hide before LoadAd, or between two loads,
        // carries over to the next placeholder.
        wish.visible = visible;
        if (placeholder) placeholder->SetVisible(visible);
    }

    /// Dropped when the view has gone by the time it arrives.
    std::function<void()> Notice(std::function<void(BannerView&)> raise) {
        // The view owns the placeholder that is given these outcomes. A shared pointer here would
        // close the circle and could keep the view from being freed.
        return [view = weak_from_this(), raise] {
            if (const auto alive = view.lock()) raise(*alive);
        };
    }

    BannerPlaceholder::Request wish;
    std::optional<BannerPlaceholder> placeholder;
};

class DesktopMobileAds final : public MobileAds {
public:
    void Initialize(Callback<> done) override { Notices::Send(done); }

    void Load(AdFormat format, const std::string& adUnitId, const AdRequest&,
              Callback<std::shared_ptr<FullScreenAd>> done) override {
        Notices::SendAfter(TestAds::LoadSeconds(), [=] {
            // Fill is judged when the delay is over, not when the ad is asked for. A null ad tells
            // the caller that the load failed.
            const bool isFilled = !adUnitId.empty() && TestAds::HasFill(format);
            done(isFilled ? std::make_shared<TestFullScreenAd>(format, adUnitId) : nullptr);
        });
    }

    std::shared_ptr<BannerView> CreateBannerView(const std::string&, AdSize size,
                                                 AdPosition position) override {
        return std::make_shared<TestBannerView>(size, position);
    }
};

}  // namespace

std::unique_ptr<MobileAds> MobileAds::MakeDefault() {
    return std::make_unique<DesktopMobileAds>();
}

}  // namespace huevella::platform
