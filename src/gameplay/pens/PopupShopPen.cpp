/*
 * Builds the pen shop anew whenever it is enabled: it fits the scroll view above the banner,
 * settles the grid, spawns the cells and then sizes the scrolled content. The cells are given this
 * popup and call back into it to clear the check marks of the whole list. While enabled, it
 * listens for changes of the banner's height, which move the list's lower edge.
 */
#include "gameplay/pens/PopupShopPen.h"

#include <cmath>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/state/GameData.h"
#include "engine/runtime/DeviceUtil.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/pens/ShopPenItemUI.h"

namespace huevella {
namespace {

using QuorvaneFoundation::AdsMediationController;

constexpr int TABLET_COLUMNS = 3;
constexpr float TABLET_SIDE_PADDING = 50;
constexpr float GAP_ABOVE_BANNER = 25;

}  // namespace

PopupShopPen& PopupShopPen::Setup() {
    return SetupFromTemplate(instance, TEMPLATE_PATH);
}

void PopupShopPen::OnEnable() {
    PenStoppingBox::OnEnable();
    UpdateUIByBannerHeight();
    AdsMediationController::Instance().OnBannerHeightChanged.Add(
        *this, &PopupShopPen::OnBannerHeightChange);

    if (DeviceUtil::IsTablet()) UseTabletGrid();
    CreateCells();
    // The height depends on the grid's columns and cell size and on the number of cells, so this
    // has to follow both steps above.
    scrollContent->SetSizeDeltaY(shopGridLayoutGroup->HeightFor(std::ssize(shopPenItemUIs)) +
                                 GameData::BottomGap() + Screen::SafeArea().min.y);
}

void PopupShopPen::OnDisable() {
    AdsMediationController::Instance().OnBannerHeightChanged.Remove(
        *this, &PopupShopPen::OnBannerHeightChange);
}

void PopupShopPen::UseTabletGrid() {
    GridLayout& grid = *shopGridLayoutGroup;
    grid.columns = TABLET_COLUMNS;
    grid.padding.left = grid.padding.right = TABLET_SIDE_PADDING;
    // Two gaps between three columns, and the padding on both sides. With a spacing of 20 and a
    // canvas 1040 wide, that is 140, which leaves square cells of 300.
    const float gaps = (TABLET_COLUMNS - 1) * grid.spacing.x + 2 * TABLET_SIDE_PADDING;
    grid.cellSize = Vec2((std::floor(popupCanvas->Size().x) - gaps) / TABLET_COLUMNS);
}

void PopupShopPen::CreateCells() {
    shopPenItemUIs.clear();
    penLayout->DestroyChildren();
    for (const auto& [id, pen] : GameResourceManager::Instance->gamePenData.penDataDict) {
        auto& cell = Spawn(shopPenItemUIPrefab, penLayout.Get()).Get<ShopPenItemUI>();
        cell.Setup(pen, *this);
        shopPenItemUIs.emplace_back(cell);
    }
}

void PopupShopPen::ToggleAllCheckIcon(bool value) {
    for (const auto& cell : shopPenItemUIs) cell->ToggleCheckIcon(value);
}

void PopupShopPen::UpdateUIByBannerHeight() {
    UpdateScrollViewOffset(GameData::BottomGap() / popupCanvas->ScaleFactor());
}

void PopupShopPen::UpdateScrollViewOffset(float value) {
    // The panel's lower anchor is a share of the canvas height: 0.05 of 2000 is 100. With a banner
    // of 150 the list then begins at 100 + 150 + 25 = 275.
    const float unsafeHeight = popupMainPanel->AnchorMin().y * popupCanvas->Size().y;
    scrollViewRect->SetOffsetMinY(unsafeHeight + value + GAP_ABOVE_BANNER);
}

}  // namespace huevella
