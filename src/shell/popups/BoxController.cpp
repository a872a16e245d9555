/*
 * Keeps open boxes in a list whose last entry is the top one, and renumbers the drawing orders
 * after each change. The back key closes the top box, else reopens the saved boxes, else goes to
 * the current scene. Saved boxes live in a table of their own, keyed by name, and are reopened
 * after scene loads too. The stack holds handles that may have gone null, so queries go through
 * `LiveBoxes`, which skips those.
 */
#include "shell/popups/BoxController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "shell/popups/BaseBox.h"

namespace huevella {

void BoxController::OnAwake() {
    Object().name = "BoxController";
    Scenes::OnLoaded().Add(*this, &BoxController::OnSceneLoaded);
}

void BoxController::OnUpdate() {
    if (Input::WasKeyPressed(Key::Back)) isBackKeyOurs = true;
    // The flag is read and cleared together, so a release counts once and only after a press that
    // was seen here.
    if (Input::WasKeyReleased(Key::Back) && std::exchange(isBackKeyOurs, false)) ProcessBackBtn();
    if (Input::WasKeyPressed(Key::Space)) DebugStack();
}

void BoxController::OnSceneLoaded() {
    FindCurrentScene();
    // The new scene may have opened a box already, so only those that went with the old one go.
    std::erase_if(boxStack, [](const Handle<BaseBox>& box) { return !box; });
    OpenBoxSave();
}

void BoxController::FindCurrentScene() {
    // The handle empties when its scene goes, which is what makes the search run again.
    if (!currentScene) currentScene = Scenes::FindComponent<BaseScene>();
}

std::vector<BaseBox*> BoxController::LiveBoxes() const {
    std::vector<BaseBox*> boxes;
    for (const auto& box : boxStack) {
        if (box) boxes.push_back(box.Get());
    }
    return boxes;
}

void BoxController::AddNewBackObj(BaseBox& box) {
    // A box that is already in the stack moves to the top instead of being listed twice: adding A
    // to A, B gives B, A.
    std::erase(boxStack, Handle(box));
    boxStack.emplace_back(box);
    SettingOderLayerPopup();
}

void BoxController::Remove(BaseBox& box) {
    // A box that was not in the stack ends here, so closing it twice does not report an empty
    // stack twice.
    if (std::erase(boxStack, Handle(box)) == 0) return;
    if (IsEmptyStackBox()) OnStackEmpty();
    SettingOderLayerPopup();
}

void BoxController::SettingOderLayerPopup() {
    int indexInStack = 0;
    for (BaseBox* box : LiveBoxes()) box->ChangeLayerHandle(indexInStack);
}

void BoxController::ProcessBackBtn() {
    if (isLoadingShow || isLockEscape) return;
    if (const auto boxes = LiveBoxes(); !boxes.empty()) {
        // Works on a copy of the list, since closing takes the box out of `boxStack`.
        boxes.back()->CloseAndDestroy();
    } else if (!OpenBoxSave()) {
        OnPressEscapeStackEmpty();
    }
}

void BoxController::OnPressEscapeStackEmpty() {
    FindCurrentScene();
    if (currentScene) currentScene->OnEscapeWhenStackBoxEmpty();
}

void BoxController::OnStackEmpty() {
    actionStackEmty();
}

bool BoxController::OpenBoxSave() {
    bool opened = false;
    // A box that reopens may change the table.
    for (const auto& [id, open] : std::vector(lstActionSaveBox)) {
        // Entries without an action do not count as opened, so the back key can still reach the
        // scene.
        if (!open) continue;
        open();
        opened = true;
    }
    return opened;
}

void BoxController::AddBoxSave(const std::string& idPopup, Callback<> actionOpen) {
    const auto hasId = [&](const auto& entry) { return entry.first == idPopup; };
    if (std::ranges::any_of(lstActionSaveBox, hasId)) return;
    lstActionSaveBox.emplace_back(idPopup, std::move(actionOpen));
}

void BoxController::RemoveBoxSave(const std::string& idPopup) {
    std::erase_if(lstActionSaveBox, [&](const auto& entry) { return entry.first == idPopup; });
}

void BoxController::GetBoxAsync(Handle<BaseBox> instance, Callback<BaseBox&> onLoadedFirst,
                                Callback<BaseBox&> onLoaded, std::string resourcePath) {
    // The routine takes its arguments by value, because it may outlive this call while the
    // template loads.
    StartRoutine(LoadBox(std::move(instance), std::move(onLoadedFirst), std::move(onLoaded),
                         std::move(resourcePath)));
}

Routine BoxController::LoadBox(Handle<BaseBox> instance, Callback<BaseBox&> onLoadedFirst,
                               Callback<BaseBox&> onLoaded, std::string resourcePath) {
    if (!instance) {
        const Signal<Template> loading = Templates::LoadLater(resourcePath);
        const Template recipe = co_await loading;
        // Fills only the routine's own handle. A caller that wants to reuse the box must keep it
        // from `onLoadedFirst`, or its next call with an empty handle makes another.
        instance = Spawn(recipe).Get<BaseBox>();
        onLoadedFirst(*instance);
    }
    onLoaded(*instance);
}

bool BoxController::IsShowingPopup() const {
    return std::ranges::any_of(LiveBoxes(), &BaseBox::isPopup);
}

bool BoxController::IsEmptyStackBox() const {
    return LiveBoxes().empty();
}

void BoxController::DebugStack() const {
    for (const BaseBox* box : LiveBoxes()) {
        Log::Info(" =============== {} ===============", box->Object().name);
    }
}

}  // namespace huevella
