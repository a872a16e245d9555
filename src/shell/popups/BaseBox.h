#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Templates.h"

namespace huevella {

class Canvas;

/// The base of every popup. A box has its own canvas, is made from a template that starts inactive,
/// and is destroyed when it closes:
///
///     static PopupHelp& Setup() { return SetupFromTemplate(_instance, "Popup/PopupHelp"); }
///     PopupHelp::Setup().Show();
class BaseBox : public Component {
public:
    /// Scales in when the box appears.
    Handle<SceneObject> mainPanel;
    /// A box that is no popup but has this is brought in front of its siblings.
    Handle<SceneObject> contentPanel;
    /// It stays off the stack, so the back key does not close it.
    bool isNotStack = false;
    /// It is drawn by the screen's camera, in the order of the stack.
    bool isPopup = false;
    bool isSound = true;
    bool isAnim = true;

    /// Runs once, the next time the box is deactivated.
    Callback<> OnCloseBox;
    /// Told the sorting layer each time the box is given its place in the stack.
    Callback<int> OnChangeLayer;

    virtual void Show();
    /// What the back key calls on the top box.
    virtual void CloseAndDestroy();
    /// Hides it and keeps it for a later `Show`.
    void Close();
    /// Closes and destroys it at the end of the frame.
    void DelayClose();

    /// Says whether `SaveBox` takes effect, and what reopens the box.
    void InitBoxSave(bool isSaved, Callback<> reopen);
    /// The same; it makes no box.
    template <class T>
    T* SetupBase(bool isSaveBox, Callback<> actionOpenBoxSave) {
        InitBoxSave(isSaveBox, std::move(actionOpenBoxSave));
        return nullptr;
    }
    /// Has the box reopened after scene loads, and by the back key when nothing else is open.
    virtual void SaveBox();
    virtual void RemoveSaveBox();

    /// The name of its class, from its first activation on.
    const std::string& GetIDPopup() const { return iDPopup; }
    virtual bool IsActive() const { return true; }

    /// Takes its place in the drawing order. A popup uses up `indexInStack` and counts it on.
    void ChangeLayerHandle(int& indexInStack);

protected:
    /// The box in `instance`, made from the template at `path` when there is none or it has closed.
    template <class T>
    static T& SetupFromTemplate(Handle<T>& instance, std::string_view path) {
        if (!instance || instance->Object().IsBeingDestroyed()) {
            instance = Spawn(Templates::Load(path)).template Get<T>();
        }
        return *instance;
    }

    void OnCreate() override { OnAwake(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnAwake() {}
    virtual void SetIDPopup();
    virtual void DoAppear();
    virtual void DoClose();

    /// Draws the box over everything that a camera draws, at a fixed order.
    void ShowAsOverlay(int sortingOrder);

    Handle<Canvas> popupCanvas;

private:
    void UseScreenCamera();
    void LeaveStack();
    Routine CloseAtEndOfFrame();

    bool isBoxSave = false;
    std::string iDPopup;
    Callback<> actionOpenSaveBox;
};

}  // namespace huevella
