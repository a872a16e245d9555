#pragma once

#include "engine/scene/SceneObject.h"

namespace huevella {

/// Shows the overlays that teach the first picture: hold, pick, paint, confirm. One shows at a
/// time, and none unless the tutorial has been started.
class TutorialController final : public Component {
public:
    Handle<SceneObject> lineDrawTutorial;
    Handle<SceneObject> colorSelectTutorial;
    Handle<SceneObject> colorFillTutorial;
    Handle<SceneObject> colorCompleteTutorial;
    /// Points at the swatch with the area's own colour.
    Handle<SceneObject> tutorialHand;

    /// Hides the dialogue for as long as the tutorial runs.
    void StartTutorial();
    /// Marks the tutorial as done for good, and shows the dialogue.
    void EndTutorial();

    void StartLineDrawTutorial() { ShowOnly(lineDrawTutorial); }
    void StopLineDrawTutorial() { lineDrawTutorial->SetActive(false); }

    void StartColorSelectTutorial() { ShowOnly(colorSelectTutorial); }
    /// Puts the hand on the swatch in that slot.
    void MoveHandToColorSelect(int id);
    void StopColorSelectTutorial();

    void StartColorFillTutorial() { ShowOnly(colorFillTutorial); }
    void StopColorFillTutorial() { colorFillTutorial->SetActive(false); }

    void StartColorCompleteTutorial() { ShowOnly(colorCompleteTutorial); }
    /// This is the last lesson, so it ends the tutorial.
    void StopColorCompleteTutorial();

    /// Hides every overlay and the hand.
    void HideOverlays();

private:
    void ShowOnly(const Handle<SceneObject>& shown);

    bool enableTutorial = false;
};

}  // namespace huevella
