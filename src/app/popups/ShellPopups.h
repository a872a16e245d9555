#pragma once

namespace huevella {

class SceneObject;

// The templates of the popups that any screen may open.

void BuildPopupSettings(SceneObject& root);
void BuildPopupRate(SceneObject& root);
void BuildPopupNoAds(SceneObject& root);
void BuildPopupNoInternet(SceneObject& root);
void BuildPopupConfirmExit(SceneObject& root);

}  // namespace huevella
