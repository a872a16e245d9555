/*
 * Drives the app with random input. Monkey picks an input function, runs it and lets a random
 * number of frames pass, as many times as asked. The functions draw their points, keys and pauses
 * from the shared Random, so a run depends on its state and on what the app shows. Hold and Drag
 * both end in LiftFinger, so neither leaves the finger down for the next input.
 */
#include "driver/Driver.h"
#include "driver/Steps.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace huevella {
namespace {

Vec2 AnyPoint() {
    return Screen::Size() * Vec2(Random::Float(0, 1), Random::Float(0, 1));
}

/// Taps that fall anywhere would seldom get past a screen's first button.
Vec2 AnyButton() {
    std::vector<Vec2> points;
    for (const SceneObject* root : Scenes::Roots()) {
        for (const Button* button : root->FindAllBelow<Button>()) {
            if (!button->IsRunning()) continue;
            const Vec2 middle = button->Object().Get<UiRect>().ScreenBox().Center();
            // A button counts only if a hit test at its middle finds that same button, which
            // leaves out one that lies under something else.
            if (Ui::HitTest(middle).button == button) points.push_back(middle);
        }
    }
    return points.empty() ? AnyPoint() : Random::Pick(points);
}

void TapAnywhere(Driver& driver) {
    driver.Tap(AnyPoint());
}

void TapButton(Driver& driver) {
    driver.Tap(AnyButton());
}

void DoubleTap(Driver& driver) {
    // The point is chosen once, so the second tap lands there even if the first has changed the
    // screen.
    const Vec2 point = AnyButton();
    driver.Tap(point);
    driver.RunFrames(Random::Int(0, 8));
    driver.Tap(point);
}

void PressAnyKey(Driver& driver) {
    // Back is listed twice, so it is half of the choices.
    constexpr std::array KEYS = {Key::Back, Key::Back, Key::U, Key::Space};
    driver.TapKey(Random::Pick(KEYS));
}

void LeaveAndReturn(Driver& driver) {
    constexpr std::array AWAY_FRAMES = {1, 2, 30, 30, 700};
    if (Random::Int(0, 2) == 0) {
        Application::ReportFocus(false);
        driver.RunFrames(Random::Int(1, 30));
        Application::ReportFocus(true);
    } else {
        Application::ReportBackground(true);
        driver.RunFrames(Random::Pick(AWAY_FRAMES));
        Application::ReportBackground(false);
    }
    driver.RunFrames();
}

/// Now and then something else happens while the finger is down.
void LiftFinger(Driver& driver) {
    const int interruption = Random::Int(0, 12);
    if (interruption == 0) PressAnyKey(driver);
    if (interruption == 1) LeaveAndReturn(driver);
    // The release comes after an interruption too, so that the next input starts with the finger
    // up.
    driver.Release();
}

void Hold(Driver& driver) {
    driver.Press(AnyPoint());
    driver.RunSeconds(Random::Float(0.1f, 4));
    LiftFinger(driver);
}

void Drag(Driver& driver) {
    driver.Press(AnyPoint());
    for (int legs = Random::Int(1, 8); legs > 0; --legs)
        driver.DragTo(AnyPoint(), Random::Int(1, 20));
    LiftFinger(driver);
}

/// An input is as likely as it is frequent here.
constexpr std::array INPUTS = {TapButton, TapButton,   TapButton,   TapButton,
                               TapButton, TapAnywhere, TapAnywhere, DoubleTap,
                               DoubleTap, Hold,        Hold,        Drag,
                               Drag,      Drag,        PressAnyKey, LeaveAndReturn};
// Three of the nine are 0, so about a third of the inputs are followed by the next without a rest.
constexpr std::array REST_FRAMES = {0, 0, 0, 1, 2, 5, 12, 30, 60};

}  // namespace

void Monkey(Driver& driver, int inputs) {
    for (int input = 0; input < inputs; ++input) {
        // Five of the sixteen entries are TapButton, so it makes up about 31% of the inputs.
        Random::Pick(INPUTS)(driver);
        driver.RunFrames(Random::Pick(REST_FRAMES));
    }
}

}  // namespace huevella
