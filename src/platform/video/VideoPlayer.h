#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace huevella {
class UiImage;
}

namespace huevella::platform {

/// Downloads a video and shows it in an image, over and over and without sound.
class VideoPlayer : public Component {
public:
    Handle<UiImage> screen;

    /// What `Play` plays from now on. Only http and https addresses are fetched.
    void SetUrl(std::string value);

    /// Starts, or goes on from where it was paused. After a failure it tries again.
    void Play();
    /// Leaves the present frame showing.
    void Pause() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

protected:
    void OnUpdate() override;

private:
    class Playback;

    std::string url;
    std::shared_ptr<Playback> playback;
    bool isPlaying = false;
};

}  // namespace huevella::platform
