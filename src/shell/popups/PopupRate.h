#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "shell/popups/BaseBox.h"

namespace huevella {

class Button;
class InAppReviewController;

/// Asks for one to five stars, once. Five lead on to the store's review.
class PopupRate : public BaseBox {
public:
    /// The one that there is, or a new one.
    static PopupRate& Setup() { return SetupFromTemplate(_instance, "Popup/PopupRate"); }

    Sprite rateOnSprite;
    Sprite rateOffSprite;
    Handle<Button> btnRate;
    /// The parent of the star buttons, each with an image on its own object.
    Handle<SceneObject> starContainer;
    Handle<InAppReviewController> inAppReviewController;

    /// Lights the stars up to this one.
    void ClickStar(Button& button);
    void YesButtonClick();
    void OnCloseButtonClicked();
    /// Starts the store's review, and closes a moment later.
    void OpenRate();

protected:
    void OnEnable() override;

private:
    void ListenToStars();
    void LightStars(int count);

    static inline Handle<PopupRate> _instance;

    std::vector<Handle<Button>> _buttons;
    int _rating = 0;
};

}  // namespace huevella
