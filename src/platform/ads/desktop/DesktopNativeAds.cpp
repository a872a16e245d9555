/*
 * Serves native ads that the game draws itself from the test assets it is handed. Load numbers
 * each request and picks a creative by it; Register then makes the given objects tappable and
 * starts a routine that watches until one of them is in sight, which pays the ad once. Destroy
 * ends the watching.
 */
#include <algorithm>
#include <atomic>

#include "engine/async/MainThread.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "platform/ads/NativeAds.h"
#include "platform/ads/desktop/TestAds.h"
#include "platform/ads/desktop/TestCreatives.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

constexpr float SIGHT_CHECK_SECONDS = 0.25f;

/// True when a finger on the middle of the object would reach it: it is on screen and uncovered.
bool IsInSight(const Handle<SceneObject>& object) {
    if (!object || !object->IsActiveInScene()) return false;
    // The button under the middle must be the object's own, so another one on top hides it. A part
    // without a button would never count as seen, and Register adds one where there is none.
    const UiHit hit = Ui::HitTest(UiRect::Of(*object).ScreenBox().Center());
    return hit.button && &hit.button->Object() == object.Get();
}

class TestNativeAd final : public NativeAd, public std::enable_shared_from_this<TestNativeAd> {
public:
    explicit TestNativeAd(NativeAdAssets assets) : assets(std::move(assets)) {}

    const NativeAdAssets& Assets() const override { return assets; }

    void Register(NativeAdPart, const std::vector<Handle<SceneObject>>& objects) override {
        if (!presence) return;
        const bool isFirst = parts.empty();
        for (const auto& object : objects) {
            if (!object->Find<BoxCollider>()) {
                throw std::logic_error("An ad's part needs a collider");
            }
            Button* button = object->Find<Button>();
            (button ? *button : object->Add<Button>()).onClick.Add(*presence, [] {
                Log::Info("The native test ad was tapped");
            });
            parts.push_back(object);
        }
        // Only the first parts start the routine, or the ad would pay once per call. Parts
        // registered later join the list that it goes through.
        if (isFirst && !parts.empty()) StartRoutine(*presence, PayWhenSeen());
    }

    void Destroy() override { presence.reset(); }

private:
    Routine PayWhenSeen() {
        do {
            co_await Seconds(SIGHT_CHECK_SECONDS);
        } while (std::ranges::none_of(parts, IsInSight));

        // Its screen may close meanwhile, and only the main thread may free a texture that was
        // drawn.
        const auto hold = std::make_shared<std::shared_ptr<TestNativeAd>>(shared_from_this());
        // All copies of the lambdas share `hold`, so resetting it on the main thread drops the ad
        // there, and a copy freed later on another thread has only an empty pointer left.
        // Process() owns the posted call because the ad's own presence may be gone by then.
        Notices::Send([this, hold] {
            OnPaidEvent.Raise(TestAds::RevenueOf(AdFormat::Native));
            PostToMainThread({Process(), [hold] { hold->reset(); }});
        });
    }

    const NativeAdAssets assets;
    std::vector<Handle<SceneObject>> parts;
    /// Owns all that the ad does in the scene.
    std::optional<Owner> presence{std::in_place};
};

class DesktopNativeAds final : public NativeAds {
public:
    void Load(const std::string& adUnitId, Callback<std::shared_ptr<NativeAd>> done) override {
        // The number is taken at the call, so creatives follow the order of the requests, not of
        // the answers.
        Notices::SendAfter(TestAds::LoadSeconds(), [adUnitId, done, number = loads++] {
            if (!TestAds::CanAppear(AdFormat::Native)) return done(nullptr);
            done(std::make_shared<TestNativeAd>(TestCreative(number, adUnitId)));
        });
    }

private:
    std::atomic<int> loads = 0;
};

}  // namespace

std::unique_ptr<NativeAds> NativeAds::MakeDefault() {
    return std::make_unique<DesktopNativeAds>();
}

}  // namespace huevella::platform
