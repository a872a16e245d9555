/*
 * Holds what the Home views share: the set-up of a picture grid, the notice for an empty view and
 * the rewarded ad with its failure handling.
 */
#include "app/scenes/home/HomeParts.h"

#include "app/scenes/AdGates.h"
#include "app/templates/GridCells.h"
#include "app/theme/Widgets.h"
#include "engine/runtime/Application.h"
#include "shell/grids/GridControllers.h"
#include "shell/grids/PictureCellView.h"

namespace huevella {

// Puts the scroller on the controller's own object. `controller.grid` is set here, so callers may
// use it only after this call.
void FillWithPictureGrid(PictureGridController& controller) {
    controller.pictureCellView = {BuildPictureCell, PictureCellView::TYPE};
    controller.grid = controller.Object().Add<GridScroller>();
    controller.grid->padding = {.left = 50, .right = 50, .top = 36, .bottom = 50};
    controller.grid->spacing = {50, 44};
}

SceneObject& EmptyNotice(UiRect& parent, std::string name, std::string_view illustration,
                         std::string message) {
    // The picture's 440 and the text's 150 leave 30 of the height of 620 between them.
    UiRect& notice = parent.CreateChild(std::move(name)).Center({860, 620}, {0, 30});
    Artwork(notice, "Illustration", std::string("illustrations/").append(illustration))
        .Area()
        .AlongTop(440);
    Label(notice, "Message", std::move(message)).Area().AlongBottom(150);
    return notice.Object();
}

// `failed` is needed twice, by the lambda and by the gate itself, so the lambda has to copy it and
// not move it.
ShowRewardedController& AddRewardedAd(SceneObject& object, std::string placement,
                                      Callback<bool> closed, Callback<> failed) {
    // Offline the ad opens a popup of its own, and one is enough.
    const auto unavailable = [failed] {
        if (Application::IsNetworkReachable()) failed();
    };
    return AddRewardedGate(object, std::move(placement), std::move(closed), failed,
                           {object, unavailable});
}

}  // namespace huevella
