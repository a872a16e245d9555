/*
 * Tests how reported input is spread over frames: a press and its release are seen in separate
 * frames, even when both arrive before the first.
 */
#include "support/EngineTest.h"

namespace huevella {
namespace {

using Pointer = EngineTest;

TEST_F(Pointer, TapWithinOneFrameIsStillSeenHeldWhereItHappened) {
    Input::ReportPointerMove({10, 20});
    Input::ReportPointerButton(true);
    Input::ReportPointerButton(false);
    Input::ReportPointerMove({300, 400});

    RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    RunFrames();
    EXPECT_TRUE(Input::WasPointerReleased());
    // The later move is held back until the release has been seen, so the tap ends where it began.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames();
    EXPECT_FALSE(Input::WasPointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 400));
}

TEST_F(Pointer, LosingTheFocusLetsGoWithoutAClickOrAKeyStroke) {
    Input::ReportKey(Key::Back, true);
    Press({10, 20});
    Application::ReportFocus(false);
    RunFrames();
    EXPECT_TRUE(Input::WasPointerReleased() && Input::WasPointerCancelled());
    // The key is let go without counting as released.
    EXPECT_FALSE(Input::IsKeyHeld(Key::Back) || Input::WasKeyReleased(Key::Back));
}

}  // namespace
}  // namespace huevella
