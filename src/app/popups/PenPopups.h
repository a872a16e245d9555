/*
 * Declares the builders that fill an empty scene object with a pen popup.
 */
#pragma once

namespace huevella {

class SceneObject;

void BuildPopupShopPen(SceneObject& root);
void BuildPopupUnlockPen(SceneObject& root);

}  // namespace huevella
