#pragma once

#include "engine/runtime/Screen.h"
#include "engine/scene/Templates.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// The notice that covers the screen just before an interstitial. `Panel` names its two templates.
/// It is made when first shown and then kept for as long as its scene.
template <class Panel>
class AdBreakPanel : public Component {
public:
    static void Show() {
        if (s_Instance) {
            s_Instance->Object().SetActive(true);
            return;
        }
        const bool isLandscape = Screen::Width() > Screen::Height();
        Spawn(Templates::Load(isLandscape ? Panel::PREFAB_AD_BREAK_LANDSCAPE
                                          : Panel::PREFAB_AD_BREAK_PORTRAIT));
    }

    static void Hide() {
        if (s_Instance) s_Instance->Object().SetActive(false);
    }

protected:
    void OnCreate() override { s_Instance = *this; }

private:
    static inline Handle<Component> s_Instance;
};

/// The SDK's own panel, for an app that brings none.
class QVNAdBreakPanel : public AdBreakPanel<QVNAdBreakPanel> {
public:
    static constexpr const char* PREFAB_AD_BREAK_PORTRAIT = "Prefabs/QVNAdBreakPortrait";
    static constexpr const char* PREFAB_AD_BREAK_LANDSCAPE = "Prefabs/QVNAdBreakLandscape";
};

}  // namespace QuorvaneFoundation
