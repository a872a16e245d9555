/*
 * Draws a canvas off screen and reads single pixels back to check fading, clipping, image filling
 * and button looks. Tests arrange rectangles in canvas units, while the pixels they probe are
 * counted from the middle of the screen, at two units to a pixel. Probes are placed just inside
 * and just outside an expected edge.
 */
#include "UiTest.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiClip.h"

namespace huevella {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel GROUND{0, 0, 0, 255};

class UiDrawing : public UiTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp.
    UiDrawing() { config.display = Display::OffScreen; }

    void SetUp() override {
        UiTest::SetUp();
        // A black image over the whole canvas, so whatever isn't covered reads as GROUND.
        Child("Ground").Add<UiImage>(BLACK);
    }

    static Sprite Solid(Pixel pixel, int width = 8, int height = 8) {
        return {std::make_shared<Texture>(Bitmap(width, height, pixel))};
    }

    /// The screen's pixel that far from its middle.
    Pixel At(int x, int y) {
        // A new frame is drawn for each probe, so changes made since the last one are seen and
        // time moves on a little.
        engine->RunFrame(FRAME_SECONDS, true);
        return Rendering::ReadScreen().At(270 + x, 480 + y);
    }
};

TEST_F(UiDrawing, GroupsFadeAndClipsCutOnlyWhatIsBelowThem) {
    UiRect& window = Child().Center({200, 200});
    window.Add<UiClip>();
    window.Add<CanvasGroup>(0.5f);
    UiRect& inner = window.CreateChild().Center({1000, 100});
    inner.Add<UiClip>();
    inner.Add<CanvasGroup>(0.5f);
    inner.CreateChild().Center({1000, 1000}).Add<UiImage>(WHITE);
    Child().AlongTop(200).Add<UiImage>(Solid(RED));

    // Two groups of 0.5 leave a quarter of white: 255 / 4 is about 64. The clips meet in 100 x 50
    // pixels, so x = 55 and y = 30 are both outside.
    EXPECT_NEAR(At(0, 0).r, 64, 1);
    EXPECT_EQ(At(55, 0), GROUND);
    EXPECT_EQ(At(0, 30), GROUND);
    EXPECT_EQ(At(0, 450), RED);
}

TEST_F(UiDrawing, AnImageKeepsItsAspectAndFillsFromWhereItIsTold) {
    auto& image = Child().Center({400, 400}).Add<UiImage>(Solid(RED, 16, 8)).KeepAspect();
    const auto quarters = [&] {
        return std::array{At(-40, 30), At(40, 30), At(-40, -30), At(40, -30)};
    };
    // A 2:1 sprite in a square of 200 pixels becomes 200 x 100, reaching 100 to the side and 50
    // up.
    EXPECT_EQ(At(95, 45), RED);
    EXPECT_EQ(At(0, 55), GROUND);

    image.Filled(FillDirection::FromLeft, 0.5f);
    EXPECT_EQ(quarters(), (std::array{RED, GROUND, RED, GROUND}));
    image.Filled(FillDirection::FromBottom, 0.5f);
    EXPECT_EQ(quarters(), (std::array{GROUND, GROUND, RED, RED}));
    image.fillAmount = -0.5f;
    // A negative amount draws nothing, just like an empty fill.
    EXPECT_EQ(quarters(), (std::array{GROUND, GROUND, GROUND, GROUND}));
}

TEST_F(UiDrawing, AButtonShowsItsLooksAndComesBackUnchanged) {
    UiRect& rect = Child().Center({400, 400});
    rect.Add<UiImage>(Solid(RED));
    Button& button = AddButton(rect);
    button.pressedLook = {.sprite = Solid(BLUE), .scale = 0.5f};

    Press(MIDDLE);
    // At half scale the button reaches only 50 pixels from the middle, so 40 is blue and 60 shows
    // the ground.
    EXPECT_EQ(At(40, 0), BLUE);
    EXPECT_EQ(At(60, 0), GROUND);
    Release();
    EXPECT_EQ(At(60, 0), RED);

    button.SetInteractable(false);
    EXPECT_NEAR(At(60, 0).r, 128, 1);
}

}  // namespace
}  // namespace huevella
