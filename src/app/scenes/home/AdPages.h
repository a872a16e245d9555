#pragma once

namespace huevella {

class Component;
class SceneObject;
class UiRect;

// The top banner's two ad pages. Each fills `area` once it has an ad, and then hides `placeholder`.

void BuildNativeAd(UiRect& area, SceneObject& placeholder);

/// The component returned starts disabled. Enable it while the page shows: it then plays its video
/// and counts as seen.
Component& BuildCrossPromotion(UiRect& area, SceneObject& placeholder);

}  // namespace huevella
