/*
 * Carries a box from activation to closing. Activation sets up the canvas, puts the box on the
 * `BoxController` stack unless it opted out, names it and scales it in. The controller then calls
 * back into `ChangeLayerHandle` to give out drawing orders. Closing leaves the stack first and
 * deactivates the box afterwards, and the deactivation is what fires the close callbacks.
 */
#include "shell/popups/BaseBox.h"

#include <utility>

#include "data/state/GameData.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "gameplay/hud/GameplayUIController.h"
#include "shell/audio/SoundManager.h"
#include "shell/home/HomeUIController.h"
#include "shell/popups/BoxController.h"

namespace huevella {
namespace {

constexpr float APPEAR_SECONDS = 0.5f;
constexpr float POPUP_PLANE_DISTANCE = 5;

Handle<Camera> CameraOfScreen() {
    if (GameData::isInGameplay) {
        const auto& hud = GameplayUIController::Instance;
        return hud ? hud->mainCamera : nullptr;
    }
    const auto& home = HomeUIController::Instance;
    return home ? home->mainCamera : nullptr;
}

}  // namespace

void BaseBox::Show() {
    if (isSound && SoundManager::Instance) {
        SoundManager::Instance->PlaySFX(SoundName::SFX_POPUP_SHOW);
    }
    Object().SetActive(true);
}

void BaseBox::OnEnable() {
    UseScreenCamera();
    if (!isNotStack) BoxController::Instance().AddNewBackObj(*this);
    SetIDPopup();
    DoAppear();
}

void BaseBox::OnDisable() {
    // The callback is cleared before it runs, so one that it sets for the next closing is kept.
    std::exchange(OnCloseBox, nullptr)();
    if (const BoxController* boxes = BoxController::Existing()) boxes->actionOnClosedOneBox();
}

void BaseBox::UseScreenCamera() {
    popupCanvas = Object().Find<Canvas>();
    if (!popupCanvas || !isPopup) return;
    popupCanvas->SetMode(CanvasMode::Camera);
    if (const auto camera = CameraOfScreen()) popupCanvas->SetCamera(camera);
    popupCanvas->sortingLayer = SortingLayer::Popup;
}

void BaseBox::ShowAsOverlay(int sortingOrder) {
    popupCanvas = Object().Get<Canvas>();
    popupCanvas->SetMode(CanvasMode::Overlay);
    popupCanvas->sortingOrder = sortingOrder;
}

void BaseBox::SetIDPopup() {
    if (popupCanvas) popupCanvas->sortingLayer = SortingLayer::UI;
    const std::string type = TypeName(typeid(*this));
    // Uses the class of the actual object: "huevella::PopupRate" becomes "PopupRate". With no
    // colon, `rfind` gives `npos`, adding 1 wraps to 0, and the whole name stays.
    iDPopup = type.substr(type.rfind(':') + 1);
}

void BaseBox::DoAppear() {
    if (!isAnim || !mainPanel) return;
    StopTweens(*mainPanel);
    // Starts from zero on every activation, in real time so that a stopped game clock does not
    // freeze the box half open.
    mainPanel->SetLocalScale(0);
    ScaleTo(*mainPanel, 1.0f, APPEAR_SECONDS).WithEase(Ease::OutBack).InRealTime();
}

void BaseBox::ChangeLayerHandle(int& indexInStack) {
    if (!isPopup) {
        if (contentPanel) Object().MoveToLastSibling();
        return;
    }
    if (!popupCanvas) return;
    // The lowest popup gets 20, the next 21. Boxes that are no popup return above without using up
    // a number.
    popupCanvas->sortingOrder = BoxController::BASE_INDEX_LAYER + indexInStack++;
    popupCanvas->SetPlaneDistance(POPUP_PLANE_DISTANCE);
    OnChangeLayer(static_cast<int>(popupCanvas->sortingLayer));
}

void BaseBox::LeaveStack() {
    if (!isNotStack) BoxController::Instance().Remove(*this);
}

void BaseBox::CloseAndDestroy() {
    LeaveStack();
    DoClose();
}

void BaseBox::DoClose() {
    // Marked for destruction before it is deactivated, so a `Setup` called from a close callback
    // sees a dying box and makes a new one.
    Object().Destroy();
    Object().SetActive(false);
}

void BaseBox::Close() {
    LeaveStack();
    Object().SetActive(false);
}

void BaseBox::DelayClose() {
    StartRoutine(CloseAtEndOfFrame());
}

Routine BaseBox::CloseAtEndOfFrame() {
    co_await EndOfFrame();
    CloseAndDestroy();
}

void BaseBox::InitBoxSave(bool isSaved, Callback<> reopen) {
    isBoxSave = isSaved;
    actionOpenSaveBox = std::move(reopen);
}

void BaseBox::SaveBox() {
    // The name is set on activation, so a box saved before its first one would be filed under an
    // empty name.
    if (isBoxSave) BoxController::Instance().AddBoxSave(iDPopup, actionOpenSaveBox);
}

void BaseBox::RemoveSaveBox() {
    BoxController::Instance().RemoveBoxSave(iDPopup);
}

}  // namespace huevella
