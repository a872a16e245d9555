#pragma once

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "driver/JourneyTest.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {

/// For journeys that are about what comes after the painting, and so skip it.
class SkippingJourney : public JourneyTest {
protected:
    static constexpr int APPLE = 13563;

    void LaunchToHome() {
        Launch();
        GameData::SetHasPlayPictureBeforeHome(true);
        Do({"home"});
    }

    void OpenApple() {
        if (!driver) LaunchToHome();
        driver->Do(fmt::format("open:{}", APPLE));
    }

    /// Taps a button and sits through the ad that it brings.
    void TapAndWatch(std::string_view name) {
        driver->TapOn(name);
        driver->Await("an ad", [this] { return driver->DismissAd(); });
        driver->RunFrames(2);
    }

    /// Taps a button that leads to a picture.
    void TapToPlay(std::string_view name) {
        const Handle before = GameplayController::Instance;
        driver->TapOn(name);
        driver->Await("the picture", [&] {
            driver->DismissAd();
            return !before && driver->CanTap("Skip");
        });
    }

    static void RunOutOfRewardedAds() {
        Settings::Overlay({{"ads", {{"failToShow", nlohmann::json::array({"rewarded"})}}}});
    }

    /// The words of the first text that shows on or below the object with that name.
    static std::string TextOf(std::string_view name) {
        const SceneObject* object = Scenes::FindObject(name);
        if (!object) return "";
        for (const UiText* text : object->FindAllBelow<UiText>()) {
            if (text->IsRunning()) return text->Text();
        }
        return "";
    }
};

}  // namespace huevella
