#include "app/templates/AdBreakTemplates.h"

#include "app/theme/Widgets.h"
#include "engine/scene/Templates.h"
#include "services/ads/ZOVAAdBreakPanel.h"

namespace huevella {
namespace {

/// Over every popup and the loading overlay.
constexpr int SORTING_ORDER = 2000;

/// Covers the screen, so that nothing can be tapped, and returns a card in its middle.
UiRect& Notice(SceneObject& root, Vec2 size) {
    root.name = "AdBreak";
    UiRect& screen = Canvas::AddTo(root, SORTING_ORDER).Area();
    // The pen ignores only those presses that a button has taken.
    screen.Add<Button>().pressedLook = {};
    Backdrop(screen, Theme::LILAC);
    return Card(screen, "Notice").Center(size);
}

void Words(UiRect& area) {
    Label(area, "Title", "Ad break", TextLook::Title).Area().AlongTop(100);
    Label(area, "Message", "Back in a moment!").Area().AlongBottom(70);
}

void Portrait(SceneObject& root) {
    UiRect& card = Notice(root, {720, 680});
    Artwork(card, "Picture", "illustrations/ad_break")
        .Area()
        .Pin(Anchor::TOP, {0, -50}, {480, 360});
    Words(card.CreateChild("Words").AlongBottom(170, 70, Theme::MARGIN));
}

void Landscape(SceneObject& root) {
    UiRect& card = Notice(root, {880, 340});
    Artwork(card, "Picture", "illustrations/ad_break")
        .Area()
        .Pin(Anchor::LEFT, {40, 0}, {320, 240});
    Words(card.CreateChild("Words").Pin(Anchor::RIGHT, {-40, 0}, {460, 170}));
}

template <class Panel>
void RegisterBoth() {
    for (const auto& [path, build] : {std::pair(Panel::PREFAB_AD_BREAK_PORTRAIT, &Portrait),
                                      std::pair(Panel::PREFAB_AD_BREAK_LANDSCAPE, &Landscape)}) {
        Templates::Register(path, [build = build](SceneObject& root) {
            build(root);
            root.Add<Panel>();
        });
    }
}

}  // namespace

void RegisterAdBreakTemplates() {
    RegisterBoth<ZOVAAdBreakPanel>();
    RegisterBoth<QuorvaneFoundation::QVNAdBreakPanel>();
}

}  // namespace huevella
