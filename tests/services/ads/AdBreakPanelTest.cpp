/*
 * Checks that the ad-break panel is created once, reused after hiding and made anew after a scene
 * change. The templates registered here hold little but the panel component, so the names of the
 * root objects tell which orientation was built. The screen format counts only at the moment a
 * panel is created.
 */
#include <algorithm>

#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "services/ads/ZOVAAdBreakPanel.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

constexpr const char* PORTRAIT = ZOVAAdBreakPanel::PREFAB_AD_BREAK_PORTRAIT;
constexpr const char* LANDSCAPE = ZOVAAdBreakPanel::PREFAB_AD_BREAK_LANDSCAPE;

/// Over templates that are named after their path, so that the test sees which one was used.
class AdBreakPanelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* path : {PORTRAIT, LANDSCAPE}) {
            Templates::Register(path, [path](SceneObject& root) {
                root.name = path;
                root.Add<ZOVAAdBreakPanel>();
            });
        }
        Scenes::Register("Home", [] {});
        Scenes::Register("Gameplay", [] {});
        Scenes::Load("Home");
        RunFrames();
    }

    /// How many panels there are, shown or not.
    static long Panels(const char* path) {
        // The roots include hidden panels, which FindObject passes over; the two together tell a
        // hidden panel from a missing one.
        return std::ranges::count_if(
            Scenes::Roots(), [path](const SceneObject* root) { return root->name == path; });
    }
};

TEST_F(AdBreakPanelTest, KeepsOnePanelInTheOrientationItWasMadeForUntilItsSceneGoes) {
    Screen::SetFormat({.width = 960, .height = 540});
    ZOVAAdBreakPanel::Show();
    // The second call has to find the first panel rather than add another.
    ZOVAAdBreakPanel::Show();
    RunFrames();
    EXPECT_EQ(Panels(LANDSCAPE), 1);
    EXPECT_TRUE(Scenes::FindObject(LANDSCAPE));

    ZOVAAdBreakPanel::Hide();
    EXPECT_FALSE(Scenes::FindObject(LANDSCAPE));
    Screen::SetFormat({.width = 540, .height = 960});
    ZOVAAdBreakPanel::Show();
    RunFrames();
    EXPECT_TRUE(Scenes::FindObject(LANDSCAPE)) << "turning the phone keeps the panel";
    EXPECT_EQ(Panels(PORTRAIT), 0);

    Scenes::Load("Gameplay");
    RunFrames();
    // The panel went with "Home", so Hide has none to act on, and Show builds one for the present
    // 540 by 960 format.
    ZOVAAdBreakPanel::Hide();
    ZOVAAdBreakPanel::Show();
    RunFrames();
    EXPECT_EQ(Panels(LANDSCAPE), 0);
    EXPECT_TRUE(Scenes::FindObject(PORTRAIT));
}

}  // namespace
}  // namespace huevella
