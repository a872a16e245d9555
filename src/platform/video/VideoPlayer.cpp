/*
 * Brings a video from its address to an image. `Play` creates a `Playback`, which downloads the
 * file, opens it on a worker and then decodes one frame ahead. `OnUpdate` passes it the elapsed
 * time and shows a picture when one is due. A failure at any step sets a flag that stops playing
 * and makes the next `Play` start over.
 */
#include "platform/video/VideoPlayer.h"

#include <utility>

#include "engine/async/Worker.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/ui/UiImage.h"
#include "platform/video/VideoDecoder.h"

namespace huevella::platform {

/// One video on its way from the network to the screen. A worker decodes one frame ahead.
class VideoPlayer::Playback : public Owner {
public:
    explicit Playback(const std::string& url)
        : download(Http::Send({.url = url}, {*this, &Playback::OnDownloaded})) {}
    ~Playback() override { download.Cancel(); }

    bool HasFailed() const { return hasFailed; }

    /// The next frame, once its time has come.
    std::optional<Bitmap> Advance(double seconds) {
        secondsToNext -= seconds;
        // While no frame is ready the time keeps falling below zero, which is how the line below
        // knows how late the frame is.
        if (secondsToNext > 0 || !next) return std::nullopt;

        // After a stall it goes on from here, instead of racing to catch up.
        VideoFrame frame = *std::exchange(next, std::nullopt);
        // Lateness of less than a frame is carried over. With frames of 0.04 s, being 0.01 s late
        // leaves 0.03 s, but being 0.5 s late leaves the full 0.04 s.
        secondsToNext = frame.seconds + (secondsToNext > -frame.seconds ? secondsToNext : 0);
        // `next` has just been emptied, so there is one decode at a time, as the decoder requires.
        DecodeNext();
        return std::move(frame.image);
    }

private:
    void OnDownloaded(const HttpResponse& response) {
        if (!response.Succeeded()) return Fail(response.error);
        const auto open = [file = response.body]() mutable {
            return std::shared_ptr(VideoDecoder::Open(std::move(file)));
        };
        ComputeOnWorker(open, {*this, &Playback::OnOpened});
    }

    void OnOpened(std::shared_ptr<VideoDecoder> opened) {
        if (!opened) return Fail("it is no video");
        decoder = std::move(opened);
        DecodeNext();
    }

    void DecodeNext() {
        // The worker's own shared pointer keeps the decoder alive if the playback is destroyed
        // meanwhile.
        ComputeOnWorker([decoder = decoder] { return decoder->NextFrame(); },
                        {*this, &Playback::OnDecoded});
    }

    void OnDecoded(std::optional<VideoFrame> frame) {
        if (!frame) return Fail("it is damaged");
        next = std::move(frame);
    }

    void Fail(std::string_view reason) {
        Log::Warning("Cannot play the video: {}", reason);
        hasFailed = true;
    }

    HttpCall download;
    std::shared_ptr<VideoDecoder> decoder;
    std::optional<VideoFrame> next;
    double secondsToNext = 0;
    bool hasFailed = false;
};

void VideoPlayer::SetUrl(std::string value) {
    url = std::move(value);
    playback.reset();
    isPlaying = false;
}

void VideoPlayer::Play() {
    // A paused playback is kept, so it goes on from the same place.
    if (!playback || playback->HasFailed()) playback = std::make_shared<Playback>(url);
    isPlaying = true;
}

void VideoPlayer::OnUpdate() {
    if (!isPlaying) return;
    if (auto image = playback->Advance(Clock::DeltaSeconds())) {
        screen->sprite = {std::make_shared<Texture>(std::move(*image))};
    }
    isPlaying = !playback->HasFailed();
}

}  // namespace huevella::platform
