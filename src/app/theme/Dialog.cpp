#include "app/theme/Dialog.h"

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

UiRect& PanelOverBackdrop(SceneObject& root, int sortingOrder) {
    if (!root.Find<Canvas>()) Canvas::AddTo(root, sortingOrder);
    UiRect& screen = UiRect::Of(root);
    Backdrop(screen);
    return Panel(screen, "Panel", WHITE, Shape::DialogPanel)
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

void Dialog::Illustration(std::string_view name) {
    const std::string sprite = std::string("illustrations/").append(name);
    Artwork(Row(ILLUSTRATION_HEIGHT), "Illustration", sprite).Area().Fill();
}

UiText& Dialog::Message(std::string text, int lines) {
    return Label(Row(LINE_HEIGHT * float(lines)), "Message", std::move(text));
}

}  // namespace huevella
