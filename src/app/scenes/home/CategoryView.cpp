/*
 * Builds the page for a single category: a scrolling picture grid below a header with doodles, the
 * category's name and a back button. BuildCategoryView creates the page inactive, puts the
 * CategoryViewController on it and hands it the scroll area, the grid controller and the header.
 * The controller has to exist before BuildHeader runs, since that stores the name label in it and
 * ties the back button to it.
 */
#include "app/scenes/home/HomeParts.h"
#include "app/theme/Widgets.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/grids/GridControllers.h"
#include "shell/home/CategoryViewController.h"

namespace huevella {
namespace {

/// The grid comes to rest right below it.
constexpr float HEADER_HEIGHT = 395;

// `anchor` is a share of the card measured from its bottom left, so {0.92, 0.2} lies near the
// bottom right corner.
void AddDoodle(UiRect& card, std::string_view sprite, Color color, Vec2 anchor, float size,
               float degrees) {
    Artwork(card, "Doodle", sprite, color)
        .Area()
        .CenterAt(anchor, {0, 0}, Vec2(size))
        .Object()
        .SetLocalAngles({0, 0, degrees});
}

void BuildHeader(UiRect& header, CategoryViewController& view) {
    UiRect& card = Panel(header, "Card", Theme::BUTTER).Fill({50, 50, 30, 12});
    AddDoodle(card, "doodles/cloud", Theme::SKY, {0.42f, 0.79f}, 104, 4);
    AddDoodle(card, "doodles/star", Theme::ORANGE, {0.66f, 0.83f}, 76, -14);
    AddDoodle(card, "doodles/flower", Theme::CORAL, {0.89f, 0.74f}, 116, 10);
    AddDoodle(card, "doodles/heart", Theme::PINK, {0.08f, 0.2f}, 76, 14);
    AddDoodle(card, "doodles/spiral", Theme::VIOLET, {0.92f, 0.2f}, 80, 0);

    view.categoryTMP = Label(card, "CategoryName", "", TextLook::Display, Theme::INK);
    // A long name has to stay on one line, as the strip for it is only 130 high.
    view.categoryTMP->style.wrap = false;
    view.categoryTMP->Area().AlongBottom(130, 56, 140);

    Button& back = IconButton(card, "Back", "back");
    back.Area().Pin(Anchor::TOP_LEFT, {Theme::GAP, -Theme::GAP}, ICON_BUTTON_SIZE);
    back.onClick.Add(view, &CategoryViewController::BackToLibrary);
}

}  // namespace

CategoryViewController& BuildCategoryView(UiRect& parent) {
    UiRect& area = parent.CreateChild("CategoryView");
    area.Object().SetActive(false);
    area.Add<CanvasGroup>();
    Backdrop(area, Theme::PAPER);

    auto& view = area.Add<CategoryViewController>();
    // The same constant is the grid's top inset and the header's height, so the two meet without a
    // gap when one is changed.
    view.scrollRect = area.CreateChild("CategoryGrid").Fill({.top = HEADER_HEIGHT});
    view.scrollRectCanvasGroup = view.scrollRect->Add<CanvasGroup>();
    view.categoryGridController = view.scrollRect->Add<CategoryGridController>();
    FillWithPictureGrid(*view.categoryGridController);

    view.topThings = area.CreateChild("Header").AlongTop(HEADER_HEIGHT);
    BuildHeader(*view.topThings, view);
    return view;
}

}  // namespace huevella
