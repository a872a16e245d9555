/*
 * Holds at most one OpenAL device with its context, for the sound card or for a loopback that
 * renders on demand, and starts voices on it. The device, the context and the kind that is open
 * are shared by all the functions here; `Silent` means that nothing is open. A voice makes its
 * OpenAL calls on the current context, so it must be created after `Open` and destroyed before
 * `Close`.
 */
#include "engine/audio/AudioOutput.h"

#include <cstdlib>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace huevella::AudioOutput {
namespace {

constexpr int LOOPBACK_SAMPLE_RATE = 44100;
constexpr ALCint LOOPBACK_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      LOOPBACK_SAMPLE_RATE,
                                      0};

AudioDevice opened = AudioDevice::Silent;
// The context is declared after the device so that at exit it is destroyed first; a device can't
// be closed while it still has a context.
std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device(nullptr, alcCloseDevice);
std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context(nullptr, alcDestroyContext);

// Each voice owns one buffer and one source. OpenAL copies the samples into the buffer, so the
// clip need not outlive the voice.
class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(const AudioClip& clip, float fromSeconds, float gain, bool loop) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     clip.samples.data(), ALsizei(std::span(clip.samples).size_bytes()),
                     clip.sampleRate);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, ALint(buffer));
        alSourcef(source, AL_SEC_OFFSET, fromSeconds);
        Adjust(gain, loop);
        alSourcePlay(source);
    }

    ~OpenAlVoice() override {
        // The source goes first, because OpenAL refuses to delete a buffer that is still attached
        // to a source.
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
    }

    void Adjust(float gain, bool loop) override {
        alSourcef(source, AL_GAIN, gain);
        alSourcei(source, AL_LOOPING, loop);
    }

private:
    ALuint buffer = 0;
    ALuint source = 0;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The library beneath OpenAL writes to the error stream about every sound card that it fails to
/// find, where OpenAL's own log level does not reach.
void QuietenAlsa() {
    using ErrorHandler = decltype(&IgnoreAlsaError);
    // This finds the library only if the process has loaded it already, and never loads it. The
    // `dlclose` below therefore just gives back the reference taken here.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (void* found = dlsym(alsa, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(ErrorHandler)>(found)(IgnoreAlsaError);
    }
    dlclose(alsa);
}

}  // namespace

void Open(AudioDevice wanted) {
    // Whatever was open goes first, so `Open` can be called again to change devices, and every
    // early exit leaves the state at `Silent`.
    Close();
    if (wanted == AudioDevice::Silent) return;

    // The library would complain about every sound system that the machine doesn't have.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    QuietenAlsa();
    const bool loopback = wanted == AudioDevice::Loopback;
    device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    // A loopback device has no hardware to take a format from, so its context is told to render
    // mono floats at the rate that `Listen` counts with.
    if (device) context.reset(alcCreateContext(device.get(), loopback ? LOOPBACK_FORMAT : nullptr));

    if (context && alcMakeContextCurrent(context.get())) {
        opened = wanted;
    } else {
        // Any of the three steps may have failed; this releases those that succeeded.
        Close();
        Log::Info("There is no sound card to use, so the game is silent.");
    }
}

void Close() {
    // OpenAL doesn't destroy a context that is current, so it is let go of first, then destroyed,
    // and the device is closed last.
    if (context) alcMakeContextCurrent(nullptr);
    context.reset();
    device.reset();
    opened = AudioDevice::Silent;
}

std::unique_ptr<Voice> Sound(const std::shared_ptr<const AudioClip>& clip, float fromSeconds,
                             float gain, bool loop) {
    if (opened == AudioDevice::Silent) return nullptr;
    return std::make_unique<OpenAlVoice>(*clip, fromSeconds, gain, loop);
}

std::vector<float> Listen(float seconds) {
    if (opened != AudioDevice::Loopback)
        throw std::logic_error("Only the loopback device can be listened to");
    // The format is mono, so one float is one frame and the size serves as the frame count too:
    // half a second takes 22050.
    std::vector<float> samples(static_cast<std::size_t>(seconds * LOOPBACK_SAMPLE_RATE));
    alcRenderSamplesSOFT(device.get(), samples.data(), ALCsizei(samples.size()));
    return samples;
}

}  // namespace huevella::AudioOutput
