/*
 * Builds the full-screen pen shop: a header of fixed height and, below it, a scrolling grid with
 * room for two columns. No cell is made here. `BuildList` hands `PopupShopPen` the function
 * `BuildCell` as its prefab, and each call of that turns one empty object into a pen cell whose
 * picture and texts are still blank. The cell's ad gate reports back to the cell itself, not to
 * the shop.
 */
#include "app/popups/PenPopups.h"
#include "app/scenes/AdGates.h"
#include "app/theme/Widgets.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/pens/PopupShopPen.h"
#include "gameplay/pens/ShopPenItemUI.h"

namespace huevella {
namespace {

constexpr float HEADER_HEIGHT = 200;
constexpr float CELL_GAP = 40;
// Two cells, the gap between them and both margins add up to the canvas width. With a canvas of
// 1080 and margins of 40 a cell would be (1080 - 80 - 40) / 2 = 480 wide.
constexpr float CELL_WIDTH = (Theme::CANVAS_WIDTH - 2 * Theme::MARGIN - CELL_GAP) / 2;
constexpr float CELL_HEIGHT = 420;
constexpr float CARD_EDGE = 10;
constexpr float MARK_SIZE = 88;
constexpr float MARK_INSET = 20;

/// The pens lie diagonally, and leave the top left and the bottom right corner free.
SceneObject& Mark(UiRect& card, std::string name, std::string_view mark, Vec2 corner) {
    UiRect& area = CornerMark(card, std::move(name), mark).Area();
    // The factor turns the inset inwards from whichever corner is given. The top left corner, at
    // (0, 1), gives (20, -20), and the bottom right, at (1, 0), gives (-20, 20).
    return area.Pin(corner, (1.0f - 2.0f * corner) * MARK_INSET, Vec2(MARK_SIZE)).Object();
}

// Lock and text strip are children of the veil, so the cell shows or hides all of them through
// `overlay`.
void BuildRequirement(UiRect& card, ShopPenItemUI& cell) {
    UiRect& veil = Panel(card, "Requirement", Theme::PAPER_SHADE.WithAlpha(0.45f));
    // Stopping short of the bottom keeps the card's lower edge out of the veil. The outline of the
    // selected pen is inset in the same way.
    Mark(veil.Fill({.bottom = CARD_EDGE}), "Lock", "lock", Anchor::TOP_LEFT);
    UiRect& strip =
        Panel(veil, "Strip", Theme::INK_SOFT, Shape::RoundedSmall).AlongBottom(72, 16, 16);
    cell.overlay = veil.Object();
    cell.overlayText = Label(strip, "Text", "", TextLook::Caption, WHITE);
    cell.overlayText->style.wrap = false;
    cell.overlayText->Area().Fill({.left = 12, .right = 12});
}

void BuildCell(SceneObject& root) {
    root.name = "Pen";
    UiRect& area = UiRect::Of(root);
    auto& cell = area.Add<ShopPenItemUI>();
    cell.button = MakeButton(area);
    cell.button->onClick.Add(cell, &ShopPenItemUI::OnClick);

    UiRect& card = Card(area, "Card");
    cell.penImage = ImageSlot(card, "Pen");
    cell.penImage->Area().Fill({.left = 30, .right = 30, .top = 24, .bottom = 34});

    cell.adIcon = Mark(card, "Ad", "ad", Anchor::BOTTOM_RIGHT);
    // The ad mark starts hidden, whereas the veil and the check mark are left active until the
    // cell's own code sets them.
    cell.adIcon->SetActive(false);
    BuildRequirement(card, cell);

    UiRect& selected = Panel(card, "Selected", Theme::MINT, Shape::Outline);
    Mark(selected.Fill({.bottom = CARD_EDGE}), "Check", "complete", Anchor::TOP_LEFT);
    cell.checkIcon = selected.Object();

    // No separate handler is given for a missing ad, so `HandleAdFailed` runs in that case too.
    cell.showRewardedController =
        AddRewardedGate(root, "shop_pen", {cell, &ShopPenItemUI::HandleAdSuccess},
                        {cell, &ShopPenItemUI::HandleAdFailed});
}

void BuildList(UiRect& panel, PopupShopPen& shop) {
    shop.scrollViewRect = panel.CreateChild("Pens").Fill({.top = HEADER_HEIGHT});
    UiRect& content = shop.scrollViewRect->Add<ScrollView>().Content();
    auto& grid = content.Add<GridLayout>();
    grid.cellSize = {CELL_WIDTH, CELL_HEIGHT};
    grid.spacing = Vec2(CELL_GAP);
    grid.padding = {.left = Theme::MARGIN, .right = Theme::MARGIN, .top = 16};

    // The same content object is handed over in three forms: its rectangle, the object that holds
    // the cells, and its grid.
    shop.scrollContent = content;
    shop.penLayout = content.Object();
    shop.shopGridLayoutGroup = grid;
    // A pointer to the builder, not a finished object, so the signature of `BuildCell` has to stay
    // that of a template.
    shop.shopPenItemUIPrefab = &BuildCell;
}

}  // namespace

void BuildPopupShopPen(SceneObject& root) {
    root.name = "PopupShopPen";
    root.SetActive(false);
    Canvas& canvas = Canvas::AddTo(root);
    Backdrop(canvas.Area(), Theme::PAPER);
    UiRect& panel = SafeArea(canvas);

    // There is no `Dialog` here, so the fields that `AddPopup` would set are set by hand.
    auto& shop = root.Add<PopupShopPen>();
    shop.isPopup = true;
    shop.mainPanel = panel.Object();
    shop.popupMainPanel = panel;
    BuildList(panel, shop);

    UiRect& header = panel.CreateChild("Header").AlongTop(HEADER_HEIGHT);
    Label(header, "Title", "Pick a pen", TextLook::Title);
    Button& back = IconButton(header, "CloseShop", "back");
    back.Area().Pin(Anchor::LEFT, {Theme::MARGIN, 0}, ICON_BUTTON_SIZE);
    back.onClick.Add(shop, &PopupShopPen::OnBackButtonClicked);
}

}  // namespace huevella
