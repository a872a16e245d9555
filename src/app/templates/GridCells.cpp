/*
 * Builds the cells of the Home grids: a card with one picture, and a category's heading with a
 * layout for its pictures. Each builder turns the root it is given into the cell, adds the view
 * component and hands that the parts it works with. The category cell makes no picture cards
 * itself; its view receives BuildPictureCell to make them with.
 */
#include "app/templates/GridCells.h"

#include "app/theme/Widgets.h"
#include "engine/ui/GridLayout.h"
#include "shell/grids/LibraryCategoryCellView.h"
#include "shell/grids/PictureCellView.h"

namespace huevella {
namespace {

/// Keeps a thumbnail's square corners inside the card's round ones.
constexpr Padding PICTURE_MARGINS{.left = 24, .right = 24, .top = 20, .bottom = 28};
/// Shares of the card's side: a mark grows with its card and sticks out a little.
constexpr float MARK_FROM = 0.81f;
// On a card with a side of 400, a mark is 88 across and 12 of that stick out.
constexpr float MARK_TO = 1.03f;

constexpr float HEADING_HEIGHT = 155;
constexpr float SIDE_MARGIN = 30;
constexpr Vec2 MORE_SIZE{250, 108};

SceneObject& AddMark(UiRect& card, std::string name, std::string_view mark) {
    UiRect& area = CornerMark(card, std::move(name), mark).Area();
    // Replaces CornerMark's fixed size and inset with anchors, which is what lets the mark grow
    // with the card.
    return area.Fill().SetAnchors(Vec2(MARK_FROM), Vec2(MARK_TO)).Object();
}

void AddMoreButton(UiRect& heading, LibraryCategoryCellView& cell) {
    UiRect& more = Panel(heading, "More", Theme::LILAC).Pin(Anchor::RIGHT, {0, 0}, MORE_SIZE);
    Label(more, "Label", "More", TextLook::Body, Theme::PRIMARY)
        .Area()
        .Fill({.left = 24, .right = 64});
    Icon(more, "chevron", Theme::PRIMARY).Area().Pin(Anchor::RIGHT, {-26, 0}, Vec2(54));

    Button& button = MakeButton(more);
    // The button is lower than a comfortable touch target, so half of what it lacks is added on
    // each side.
    button.hitMargin = (Theme::TOUCH_SIZE - MORE_SIZE.y) / 2;
    button.onClick.Add(cell, &LibraryCategoryCellView::OnReadMoreButtonClicked);
}

}  // namespace

void BuildPictureCell(SceneObject& root) {
    // Set before MakeButton below, which passes the object's name on to the click log.
    root.name = "Picture";
    UiRect& card = UiRect::Of(root);
    card.Add<UiImage>(SpriteOf(Shape::Card));

    auto& cell = root.Add<PictureCellView>();
    cell.pictureImage = ImageSlot(card, "Thumbnail");
    cell.pictureImage->Area().Fill(PICTURE_MARGINS);
    cell.loadingObject = Spinner(card, "Spinner").Object();
    // Both marks take the same corner, so they would overlap if they were shown together.
    cell.adIcon = AddMark(card, "AdMark", "ad");
    cell.completeIcon = AddMark(card, "CompleteMark", "complete");
    // The whole card is the button, so a tap on the thumbnail counts too.
    cell.btn = MakeButton(card);
    cell.btn->onClick.Add(cell, &PictureCellView::OnPictureClick);
}

void BuildCategoryCell(SceneObject& root) {
    UiRect& area = UiRect::Of(root);
    auto& cell = root.Add<LibraryCategoryCellView>();
    cell.pictureCellView = BuildPictureCell;

    // The heading is 141 high and the pictures start at 155, which leaves 14 between them.
    UiRect& heading = area.CreateChild("Heading").AlongTop(HEADING_HEIGHT - 14, 0, SIDE_MARGIN);
    cell.categoryNameText =
        Label(heading, "Name", "", TextLook::Title, Theme::INK, TextAlign::Left);
    cell.categoryNameText->style.wrap = false;
    // The right margin is the More button's width and a gap, so that a name does not run under the
    // button.
    cell.categoryNameText->Area().Fill({.left = 10, .right = MORE_SIZE.x + Theme::GAP});
    AddMoreButton(heading, cell);

    cell.gridLayoutGroup =
        area.CreateChild("Pictures").Fill({.top = HEADING_HEIGHT}).Add<GridLayout>();
}

}  // namespace huevella
