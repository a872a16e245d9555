/*
 * Tests the mix by listening to it, and the playing position by running frames. The clip is a tone
 * and then silence, so the loudness also tells which half is playing. Loudness discards one
 * stretch of output and measures the next, so the checks before the seek must together fit into
 * the second of tone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

/// One second of a tone, and then one of silence.
std::shared_ptr<const AudioClip> ToneThenSilence() {
    AudioClip clip;
    // The resize fills both seconds with zeros, and the loop overwrites the first.
    clip.samples.resize(2 * clip.sampleRate);
    for (int i = 0; i < clip.sampleRate; ++i)
        clip.samples[i] = std::int16_t(10'000 * std::sin(i * 0.06));
    return std::make_shared<AudioClip>(clip);
}

class Audio : public EngineTest {
protected:
    Audio() {
        config.audio = AudioDevice::Loopback;
        source.SetClip(ToneThenSilence());
    }

    /// The peak of the mix, once the last change has settled.
    float Loudness() {
        RunFrames();
        AudioOutput::Listen(0.05f);
        return std::ranges::max(AudioOutput::Listen(0.05f));
    }

    AudioSource& source = SceneObject::Create().Add<AudioSource>();
};

TEST_F(Audio, MixFollowsTheMixerMuteSeekAndPause) {
    AudioMixer& mixer = source.Object().Add<AudioMixer>();
    source.mixer = mixer;
    source.mixerParameter = "Music";
    source.Play();
    const float full = Loudness();
    ASSERT_GT(full, 0.1f);

    mixer.SetDecibels("Music", -6);
    // -6 dB is a factor of 10^(-6/20) = 0.501.
    EXPECT_NEAR(Loudness() / full, 0.501f, 0.01f);
    source.muted = true;
    EXPECT_LT(Loudness(), 1e-3f);
    source.muted = false;

    Application::ReportCover(true);
    EXPECT_LT(Loudness(), 1e-3f);
    Application::ReportCover(false);
    // The mixer is still at -6 dB, so the limit is half of the 0.1 above.
    EXPECT_GT(Loudness(), 0.05f);

    source.Seek(1.2f);
    EXPECT_LT(Loudness(), 1e-3f);
}

TEST_F(Audio, KeepsItsTimeWithoutADevice) {
    AudioOutput::Open(AudioDevice::Silent);
    source.Play();
    RunSeconds(0.5);
    source.Pause();
    RunSeconds(5);
    source.Play();
    RunSeconds(1);
    // The 5 s in the pause don't count: 0.5 + 1 = 1.5.
    EXPECT_NEAR(source.PositionSeconds(), 1.5, 0.05);

    source.loop = true;
    RunSeconds(1);
    // 1.5 + 1 = 2.5 s, which wraps at the clip's 2 s to 0.5.
    EXPECT_NEAR(source.PositionSeconds(), 0.5, 0.05);
    source.loop = false;
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace huevella
