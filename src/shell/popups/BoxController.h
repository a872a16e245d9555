#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "shell/lifecycle/Singleton.h"

namespace huevella {

class BaseBox;

/// Lets a scene answer the back key when no box is open.
class BaseScene : public Component {
public:
    virtual void OnEscapeWhenStackBoxEmpty() = 0;
};

/// The stack of open boxes. It orders their canvases and closes the top one on the back key.
class BoxController : public Singleton<BoxController> {
public:
    /// The sorting order of the lowest popup.
    static constexpr int BASE_INDEX_LAYER = 20;

    /// Either of these turns the back key off.
    bool isLoadingShow = false;
    bool isLockEscape = false;
    /// Runs when the last box leaves the stack.
    Callback<> actionStackEmty;
    /// Runs whenever a box is deactivated.
    Callback<> actionOnClosedOneBox;

    /// Puts the box on top of the stack.
    void AddNewBackObj(BaseBox& box);
    /// Takes the box off the stack, wherever it lies.
    void Remove(BaseBox& box);
    /// Gives the boxes their drawing order, from the bottom up.
    void SettingOderLayerPopup();

    virtual void ProcessBackBtn();
    virtual void OnPressEscapeStackEmpty();
    /// Runs `actionStackEmty`.
    void OnStackEmpty();

    /// Reopens every saved box; false when there was none.
    bool OpenBoxSave();
    /// A box that is saved already keeps its first action.
    void AddBoxSave(const std::string& idPopup, Callback<> actionOpen);
    void RemoveBoxSave(const std::string& idPopup);

    /// Hands `onLoaded` the box, after making it from the template when `instance` is empty.
    void GetBoxAsync(Handle<BaseBox> instance, Callback<BaseBox&> onLoadedFirst,
                     Callback<BaseBox&> onLoaded, std::string resourcePath);

    bool IsShowingPopup() const;
    bool IsEmptyStackBox() const;
    /// Writes the stack to the log, from the bottom up.
    void DebugStack() const;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void OnSceneLoaded();
    void FindCurrentScene();
    std::vector<BaseBox*> LiveBoxes() const;
    static Routine LoadBox(Handle<BaseBox> instance, Callback<BaseBox&> onLoadedFirst,
                           Callback<BaseBox&> onLoaded, std::string resourcePath);

    /// False for a press that closed an ad: its release must not also close the box beneath.
    bool isBackKeyOurs = false;
    Handle<BaseScene> currentScene;
    std::vector<Handle<BaseBox>> boxStack;
    std::vector<std::pair<std::string, Callback<>>> lstActionSaveBox;
};

}  // namespace huevella
