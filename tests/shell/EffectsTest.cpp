/*
 * Checks shell animations by running engine time and sampling scales, positions and child counts
 * at chosen moments. The fixture places an effect on a fresh area of a canvas, and ScaleAfter
 * advances the clock before it reads, so successive calls in a test add up to one timeline. Peaks
 * are compared with a tolerance, but a finished or stopped pulse must be back at exactly 1.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollSnap.h"
#include "shell/banner/TopBannerController.h"
#include "shell/effects/ButtonScaleEffect.h"
#include "shell/effects/ScaleAutomation.h"
#include "shell/effects/UIParticleGenerator.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class UiMotion : public EngineTest {
protected:
    static UiRect& NewArea() { return Canvas::Create("Canvas").Area().CreateChild(); }

    float ScaleAfter(double seconds, const Component& effect) {
        RunSeconds(seconds);
        return effect.Object().LocalScale().x;
    }
};

TEST_F(UiMotion, AButtonPulsesOnceAndCanBeStoppedAtItsOwnSize) {
    auto& pulse = NewArea().Add<ButtonScaleEffect>();
    pulse.StartScaleEffect();
    EXPECT_NEAR(ScaleAfter(1, pulse), 1.1, 0.005);
    EXPECT_EQ(ScaleAfter(1.5, pulse), 1);

    pulse.StartScaleEffect();
    // Stopped halfway up. At the next reading, 1.2 s after the start, a pulse left running would
    // be just past its peak at 1 s, so an exact 1 shows that the stop took effect.
    RunSeconds(0.5);
    pulse.StopScaleEffect();
    EXPECT_EQ(ScaleAfter(0.7, pulse), 1);
}

TEST_F(UiMotion, TheAttentionPulseRepeatsAndCanBeHeld) {
    auto& pulse = NewArea().Add<ScaleAutomation>();
    // No start call is needed. The readings fall at 0.8, 1.5 and 2.5 s: a peak, rest, and a peak
    // again. The last one comes 0.7 s after the hold and must still show the peak.
    EXPECT_NEAR(ScaleAfter(0.8, pulse), 1.07, 0.005);
    EXPECT_EQ(ScaleAfter(0.7, pulse), 1);
    EXPECT_NEAR(ScaleAfter(1, pulse), 1.07, 0.005);
    pulse.ToggleSequence(false);
    EXPECT_NEAR(ScaleAfter(0.7, pulse), 1.07, 0.005);
}

TEST_F(UiMotion, ParticlesWriggleUpOneAfterAnotherAndAreClearedAway) {
    SceneObject& source = NewArea().Object();
    Wire([&] {
        auto& generator = source.Add<UIParticleGenerator>();
        generator.particleSprites = {Sprite()};
        generator.particlesCount = 3;
    });
    ASSERT_EQ(source.Children().size(), 1u);
    // A handle and not a reference, because the particle is destroyed during the test and the
    // handle then turns false.
    const Handle first = UiRect::Of(*source.Children().front());
    const float startX = first->AnchoredPosition().x;

    float widestSwing = 0;
    Vec2 last{};
    ASSERT_TRUE(RunUntil(
        [&] {
            // Ends the run once the particle is gone; last then keeps the final position seen
            // before that.
            if (!first) return true;
            last = first->AnchoredPosition();
            widestSwing = std::max(widestSwing, std::abs(last.x - startX));
            return false;
        },
        1.6));
    EXPECT_NEAR(widestSwing, 18, 2);
    EXPECT_NEAR(glm::distance(last, Vec2(startX, 200)), 0, 0.1);
    EXPECT_EQ(source.Children().size(), 2u);
    RunSeconds(0.5);
    EXPECT_TRUE(source.Children().empty());
}

TEST_F(UiMotion, TheTopBannerGoesThereAndBackAndRestsTwiceOnItsFirstPage) {
    UiRect& area = NewArea();
    auto& banner = area.Add<TopBannerController>();
    banner.scrollSnap = area.Add<ScrollSnap>();
    // The marker moves only through this event: a page change makes the banner put currentStep on
    // the matching step.
    banner.scrollSnap->onPageChanged.Add(banner, &TopBannerController::GoToCurrentStep);
    banner.currentStep = SceneObject::Create();
    for (int page = 0; page < 3; ++page) {
        banner.scrollSnap->AddPage("Page");
        // The step's x is its page number, so the marker's x can be read back as a digit.
        banner.steps.emplace_back(SceneObject::Create())->SetPosition({page, 0, 0});
    }

    std::string marked;
    RunSeconds(1);
    for (int turn = 0; turn < 11; ++turn) {
        marked += std::to_string(int(banner.currentStep->Position().x));
        // Readings come at 1 s, 5.5 s, 10 s and so on, one page turn apart. The double 0 is the
        // extra rest before the next round trip.
        RunSeconds(4.5);
    }
    EXPECT_EQ(marked, "01210012100");
}

}  // namespace
}  // namespace huevella
