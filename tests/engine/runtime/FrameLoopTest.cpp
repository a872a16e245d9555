/*
 * Checks what the frame loop tells a scene's components and in which order, within one frame,
 * across pauses and at shutdown. In each test a component appends a word per callback to a single
 * string, so one comparison catches a wrong order, a repeat or a gap. Two tests step the frames
 * themselves, while the last hands control to Run and gets it back through a signal.
 */
#include <csignal>

#include "engine/async/Timer.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using FrameLoop = EngineTest;

TEST_F(FrameLoop, PhasesKeepTheirOrder) {
    struct Recorder : Component {
        std::string phases;

        Routine Follow() {
            co_await NextFrame();
            phases += " routine";
            co_await EndOfFrame();
            phases += " end";
        }
        void OnStart() override { phases += " start"; }
        void OnPhysicsStep() override { phases += " step"; }
        void OnUpdate() override { phases += " update"; }
        void OnAfterUpdate() override { phases += " after"; }
    };
    auto& recorder = SceneObject::Create().Add<Recorder>();
    CountTo(recorder, 0, 1, 1, [&](int) { recorder.phases += " tween"; });
    recorder.StartRoutine(recorder.Follow());
    // Registered last yet expected first, which is why this word has no leading space.
    Timer::After(0, {recorder, [&] { recorder.phases += "timer"; }});

    // Two physics steps fit into 0.045 s, so "step" appears twice and the other phases once.
    engine->RunFrame(0.045, false);
    EXPECT_EQ(recorder.phases, "timer start step step update routine tween after end");
}

TEST_F(FrameLoop, WhatStartsDuringAPauseHearsOfNoResume) {
    struct Cover : Component {
        void OnPause(bool paused) override { heard += paused ? "pause " : "resume "; }
        bool RunsWhilePaused() const override { return true; }
        std::string heard;
    };
    const auto goTo = [this](bool background) {
        Application::ReportBackground(background);
        RunFrames();
    };
    goTo(true);
    const Cover& cover = SceneObject::Create().Add<Cover>();
    // The first true repeats the current state. The false after it ends a pause the cover never
    // heard of, so only the last two calls leave words.
    for (const bool background : {true, false, true, false}) goTo(background);
    EXPECT_EQ(cover.heard, "pause resume ");
}

TEST_F(FrameLoop, TerminationTakesTheFocusAndPausesBeforeThePreferencesAreWritten) {
    struct Saver : Component {
        void Note(const char* what) {
            // Kept in the preferences, not in a member, because the component is gone by the time
            // the file is read back.
            Preferences::SetString("heard", Preferences::GetString("heard") + what);
        }
        void OnFocus(bool focused) override { Note(focused ? "focus" : " blur"); }
        void OnPause(bool) override { Note(" pause"); }
        void OnUpdate() override { std::raise(SIGTERM); }
    };
    SceneObject::Create().Add<Saver>();
    engine->Run();
    engine.reset();

    Preferences::Open(folder / "preferences.json");
    EXPECT_EQ(Preferences::GetString("heard"), "focus blur pause");
}

}  // namespace
}  // namespace huevella
