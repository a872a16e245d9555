#pragma once

#include <memory>
#include <optional>

#include "engine/image/Bitmap.h"

namespace huevella::platform {

struct VideoFrame {
    Bitmap image;
    /// How long it is shown.
    double seconds = 0;
};

/// Turns an MP4 or WebM file in memory into pictures. Any one thread at a time may use it.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Null when the bytes are no video. The first call loads the codecs, so keep it off the main
    /// thread.
    static std::unique_ptr<VideoDecoder> Open(Bytes file);

    /// After the last frame comes the first again. Nothing when no frame can be decoded.
    virtual std::optional<VideoFrame> NextFrame() = 0;
};

/// The one function that the codec module exports.
extern "C" void HuevellaOpenVideo(Bytes& file, std::unique_ptr<VideoDecoder>& decoder);

}  // namespace huevella::platform
