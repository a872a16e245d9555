#pragma once

#include <vector>

#include "shell/popups/PenStoppingBox.h"

namespace huevella {

class GridLayout;
class ShopPenItemUI;
class UiRect;

/// The pen shop: a grid with one cell for each pen of the catalogue.
class PopupShopPen final : public PenStoppingBox {
public:
    PopupShopPen() : PenStoppingBox(15, "popup_shop_pen") {}

    static constexpr const char* TEMPLATE_PATH = "Popup/PopupShopPen";
    static PopupShopPen& Setup();

    /// Makes a cell with a `ShopPenItemUI` at its root.
    Template shopPenItemUIPrefab;
    Handle<SceneObject> penLayout;
    Handle<GridLayout> shopGridLayoutGroup;
    Handle<UiRect> scrollViewRect;
    Handle<UiRect> scrollContent;
    Handle<UiRect> popupMainPanel;

    void ToggleAllCheckIcon(bool value);
    void OnBackButtonClicked() { CloseAndDestroy(); }

    // Keeping the list clear of the banner

    void UpdateUIByBannerHeight();
    void OnBannerHeightChange() { UpdateUIByBannerHeight(); }
    /// `value` is the banner's height in canvas units.
    void UpdateScrollViewOffset(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UseTabletGrid();
    void CreateCells();

    static inline Handle<PopupShopPen> instance;
    std::vector<Handle<ShopPenItemUI>> shopPenItemUIs;
};

}  // namespace huevella
