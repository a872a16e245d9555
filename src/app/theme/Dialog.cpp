#include "app/theme/Dialog.h"

#include <algorithm>

#include "app/theme/Graphics.h"
#include "app/theme/Surfaces.h"

namespace huevella {
namespace {

constexpr float TITLE_ROOM = 130;
/// Leaves the corner to the close button.
constexpr Vec2 RIBBON_SIZE{680, 170};
constexpr float SIDE_MARGIN = 64;
constexpr float FOOT_ROOM = 56;
constexpr float ILLUSTRATION_HEIGHT = 380;
constexpr float LINE_HEIGHT = Theme::TEXT_BODY * 1.35f;
/// A little above the middle, clear of a banner.
constexpr Vec2 PANEL_OFFSET{0, 40};
/// On a squatter screen, such as a tablet's, the dialog shrinks.
constexpr float FULL_SIZE_SCREEN_HEIGHT = 1900;

UiRect& PanelOverBackdrop(SceneObject& root, int sortingOrder) {
    if (!root.Find<Canvas>()) Canvas::AddTo(root, sortingOrder);
    UiRect& screen = UiRect::Of(root);
    Backdrop(screen);
    // The panel's own scale belongs to its opening animation.
    UiRect& fitted = screen.CreateChild("Fitted");
    fitted.Object().SetLocalScale(std::min(1.0f, screen.Height() / FULL_SIZE_SCREEN_HEIGHT));
    return Panel(fitted, "Panel", WHITE, Shape::DialogPanel)
        .Center({Theme::DIALOG_WIDTH, TITLE_ROOM + FOOT_ROOM}, PANEL_OFFSET);
}

}  // namespace

Dialog::Dialog(SceneObject& root, std::string title, int sortingOrder)
    : panel(PanelOverBackdrop(root, sortingOrder)), filledHeight(TITLE_ROOM) {
    UiRect::Of(*Ribbon(panel, std::move(title)).Object().Parent()).SetSizeDelta(RIBBON_SIZE);
}

UiRect& Dialog::Row(float height) {
    UiRect& row = panel.CreateChild("Row").AlongTop(height, filledHeight, SIDE_MARGIN);
    filledHeight += height + Theme::GAP;
    panel.SetSizeDeltaY(filledHeight + FOOT_ROOM);
    return row;
}

UiRect& Dialog::Illustration(std::string_view name) {
    const std::string sprite = std::string("illustrations/").append(name);
    return Artwork(Row(ILLUSTRATION_HEIGHT), "Illustration", sprite).Area().Fill();
}

UiText& Dialog::Message(std::string text, int lines) {
    return Label(Row(LINE_HEIGHT * float(lines) + Theme::GAP), "Message", std::move(text));
}

}  // namespace huevella
