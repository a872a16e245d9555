/*
 * Plays effects and music through a SoundManager wired by hand and checks callback times, recorded
 * haptics and the music's position. The fixture puts the manager, its mixer and its sources on one
 * scene object and supplies clips for only some names, so both paths get used. The tests then move
 * game time on by frames and look at the result.
 */
#include "data/state/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "platform/device/Haptics.h"
#include "shell/audio/SoundManager.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using enum SoundName;
using enum platform::Haptic;
using platform::Haptics::TakeRecord;

std::shared_ptr<const AudioClip> ClipOfLength(float seconds) {
    // The length comes from the sample count alone: 0.05 s at 1000 samples a second gives 50
    // samples, all zero.
    return std::make_shared<AudioClip>(
        AudioClip{.sampleRate = 1000, .samples = std::vector<std::int16_t>(int(seconds * 1000))});
}

class Sound : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& object = SceneObject::Create();
        sound = object.Add<SoundManager>();
        sound->audioMixer = object.Add<AudioMixer>();
        sound->sfxSource_1 = object.Add<AudioSource>();
        sound->musicSource = object.Add<AudioSource>();
        sound->musicSoundClips = {{MUSIC_1, "music_1"}};
        sound->sfxSoundClips = {{SFX_BUTTON_1, ClipOfLength(0.05f)},
                                {SFX_NEW_PEN, ClipOfLength(1)}};
        RunFrames();
    }

    Handle<SoundManager> sound;
};

TEST_F(Sound, ACallbackWaitsForItsEffectAndRunsEvenWithoutAClip) {
    sound->ToggleSFX(false);
    // The 1 s clip calls back after 1.1 s. The 0.05 s clip and SFX_POPUP_SHOW, which has no clip
    // here, both take 0.2 s.
    for (const auto& [name, seconds] :
         {std::pair{SFX_BUTTON_1, 0.2}, {SFX_NEW_PEN, 1.1}, {SFX_POPUP_SHOW, 0.2}}) {
        const double start = Clock::GameSeconds();
        bool called = false;
        sound->PlaySFX(name, {Process(), [&] { called = true; }});
        ASSERT_TRUE(RunUntil([&] { return called; }, 2));
        // RunUntil looks only between frames, so the measured time may be off by a frame.
        EXPECT_NEAR(Clock::GameSeconds() - start, seconds, 1.5 * FRAME_SECONDS);
    }
}

TEST_F(Sound, OnlyTheButtonSoundVibratesAndOnlyWhileVibrationIsOn) {
    const auto playAll = [&] {
        sound->PlaySFX(SFX_NEW_PEN);
        sound->PlaySFX(SFX_BUTTON_1);
        sound->PlaySFX(SFX_BUTTON_1, nullptr);
        sound->DoubleSoftHaptic();
    };
    playAll();
    RunSeconds(0.1);
    // Taking the record also empties it, so the next check sees only the second, later pulse of
    // the double haptic.
    EXPECT_EQ(TakeRecord(), (std::vector{Vibration, Vibration, LightImpact}));
    RunSeconds(0.05);
    EXPECT_EQ(TakeRecord(), std::vector{MediumImpact});

    sound->ToggleVibration(false);
    playAll();
    RunSeconds(1);
    EXPECT_TRUE(TakeRecord().empty());
}

TEST_F(Sound, MusicGoesOnAfterAnAdFromWhereItStoppedUnlessItIsSwitchedOff) {
    const AudioSource& music = *sound->musicSource;
    sound->PlayMusic(MUSIC_1, 1);
    RunSeconds(2);
    sound->PlayMusic(MUSIC_4, 1);
    sound->PauseMusic();
    RunSeconds(3);
    sound->ContinueMusic();
    RunSeconds(1);
    // Two seconds before the pause and one after it make 3. Neither the 3 s pause nor the request
    // for MUSIC_4, which has no clip, moves the position.
    EXPECT_NEAR(music.PositionSeconds(), 3, 0.1);
    EXPECT_EQ(sound->audioMixer->Decibels("Music_Volume"), -6);

    GameData::SetMusic(false);
    GameData::SetSound(false);
    sound->PauseMusic();
    sound->ContinueMusic();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(sound->audioMixer->Decibels("SFX_Volume"), -80);
}

}  // namespace
}  // namespace huevella
