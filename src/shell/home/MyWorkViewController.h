#pragma once

#include "engine/scene/Component.h"

namespace huevella {

class CompletedGridController;
class InprogressGridController;
class UiImage;
class UiText;

/// Home's second page: the pictures in progress and the completed ones, on a tab each.
class MyWorkViewController : public Component {
public:
    Handle<InprogressGridController> inprogressGridController;
    Handle<CompletedGridController> completedGridController;
    Handle<UiImage> inprogressButtonImg;
    Handle<UiImage> completedButtonImg;
    Handle<UiText> inprogressButtonText;
    Handle<UiText> completedButtonText;
    /// Shown when that list is empty.
    Handle<SceneObject> doneInprogress;
    Handle<SceneObject> doneCompleted;
    /// Which tab shows.
    bool isInProgress = true;

    /// Fills the tab that shows.
    void Initialize();
    void SwitchToInProgress(bool hasSound);
    void SwitchToCompleted(bool hasSound);
    /// These fill a grid anew from the data store.
    void CreateInprogressPictures();
    void CreateCompletedPictures();

protected:
    void OnEnable() override { Initialize(); }

private:
    void SelectTab(bool inProgress, bool hasSound);
};

}  // namespace huevella
