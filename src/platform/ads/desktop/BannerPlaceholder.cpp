/*
 * Shows a test banner on a canvas of its own after a simulated load. The constructor only starts a
 * timer. When it fires, `FinishLoading` either sends the failed notice, or builds the canvas,
 * sends the loaded notice and applies the visibility last asked for. `SetVisible` may therefore be
 * called before the banner exists, as the request keeps the wish until then.
 */
#include "platform/ads/desktop/BannerPlaceholder.h"

#include <utility>

#include <fmt/format.h>

#include "engine/async/Timer.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/desktop/Placeholder.h"
#include "platform/ads/desktop/TestAds.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

using namespace Placeholder;

constexpr double EXPANDED_SECONDS = 4;
constexpr float EXPANDED_HEIGHT = 420;

Vec2 AnchorOf(AdPosition::Place place) {
    switch (place) {
        case AdPosition::Bottom:
            return Anchor::BOTTOM;
        case AdPosition::Center:
            return Anchor::CENTER;
        case AdPosition::TopLeft:
            return Anchor::TOP_LEFT;
        case AdPosition::TopRight:
            return Anchor::TOP_RIGHT;
        case AdPosition::BottomLeft:
            return Anchor::BOTTOM_LEFT;
        case AdPosition::BottomRight:
            return Anchor::BOTTOM_RIGHT;
        // `Custom` lands here along with `Top`, because its coordinates are measured from the
        // middle of the top edge.
        default:
            return Anchor::TOP;
    }
}

}  // namespace

Vec2 BannerPlaceholder::AdaptiveSize() {
    const float width = Screen::Size().x / TestAds::PixelsPerUnit();
    // Keeps the proportions of the standard banner within 50 to 90 units of height. A width of 360
    // gives 56.25, rounded to 56; a width of 800 gives 125, cut to 90.
    return {width, std::clamp(std::round(width * BANNER_SIZE.y / BANNER_SIZE.x), 50.0f, 90.0f)};
}

BannerPlaceholder::BannerPlaceholder(const Request& request, Outcomes outcomes)
    : request(request), outcomes(std::move(outcomes)) {
    Timer::After(TestAds::LoadSeconds(), {*this, &BannerPlaceholder::FinishLoading});
}

BannerPlaceholder::~BannerPlaceholder() {
    // There is no canvas if the load failed or hasn't finished yet.
    if (canvas) canvas->Destroy();
}

void BannerPlaceholder::SetVisible(bool visible) {
    request.visible = visible;
    if (!canvas) return;
    canvas->SetActive(visible);
    // The exchange empties the callback, so the impression is sent the first time the banner is
    // seen and not when it is hidden and shown again.
    if (visible && outcomes.impression) Notices::Send(std::exchange(outcomes.impression, nullptr));
}

void BannerPlaceholder::FinishLoading() {
    if (!TestAds::CanAppear(request.format)) {
        Notices::Send(outcomes.failed);
        return;
    }
    Build();
    // Sent before `SetVisible`, which may send the impression, so that the two go out in the
    // promised order.
    Notices::Send(outcomes.loaded);
    SetVisible(request.visible);
}

void BannerPlaceholder::Build() {
    UiRect& screen = NewCanvas("BannerAd", Depth::Banner);
    canvas = screen.Object();

    const float unitsPerPixel = Canvas::REFERENCE_WIDTH / Screen::Size().x;
    // Density units become pixels with the first factor, and canvas units with the second.
    const Vec2 size = request.size * TestAds::PixelsPerUnit() * unitsPerPixel;
    const Vec2 anchor = AnchorOf(request.position.place);
    UiRect& strip = Box(screen, "Strip", SLATE);
    if (request.position.place == AdPosition::Custom) {
        // The request counts y downwards and the canvas upwards, hence the minus: a y of 200 puts
        // the centre 200 pixels below the top edge.
        strip.CenterAt(anchor, Vec2(request.position.x, -request.position.y) * unitsPerPixel, size);
    } else {
        strip.Pin(anchor, {0, 0}, size);
    }
    const std::string label = fmt::format("Test ad  ·  {}", TestAds::TitleOf(request.format));
    Text(strip, "Label", label, std::min(40.0f, size.y / 2), LIGHT).Area().Fill(8);

    if (request.collapsible) Expand(screen, anchor, size.y);
}

void BannerPlaceholder::Expand(UiRect& screen, Vec2 anchor, float stripHeight) {
    // Moves the panel past the strip so both can be seen: up from a strip at the bottom, down from
    // one elsewhere.
    const float gap = anchor == Anchor::BOTTOM ? stripHeight : -stripHeight;
    UiRect& panel = Box(screen, "Expanded", DARK)
                        .Pin(anchor, {0, gap}, {Canvas::REFERENCE_WIDTH, EXPANDED_HEIGHT});
    Text(panel, "Title", "Test ad", 88, WHITE).Area().Center({480, 110}, {0, 10});
    Text(panel, "Format", "Collapsible banner", 44, MUTED).Area().Center({480, 60}, {0, -80});

    // The button and the timer share this callback, and whichever comes first destroys the panel.
    // That is why the panel is also passed as the callback's owner.
    const Callback<> collapse(panel, [&panel] { panel.Object().Destroy(); });
    Button& button = TextButton(panel, "AdCollapse", "Hide", ACCENT);
    button.Area().Pin(Anchor::TOP_RIGHT, {-24, -24}, {200, 120});
    button.onClick.Add(collapse);
    Timer::After(EXPANDED_SECONDS, collapse);
}

}  // namespace huevella::platform
