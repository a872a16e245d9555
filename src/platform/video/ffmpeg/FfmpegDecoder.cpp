/*
 * Decodes a video held in memory with FFmpeg. `HuevellaOpenVideo` hands over a decoder only if
 * `Start` has found a video stream and opened its codec. `NextFrame` then asks the codec for a
 * picture, feeds it packets read through `MemoryFile` as needed, rewinds at the end and converts
 * the picture to a `Bitmap`. The packet and frames are reused between calls, so calls must not
 * overlap.
 */
#include <algorithm>
#include <cstring>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/video/VideoDecoder.h"
#include "platform/video/ffmpeg/Owned.h"

namespace huevella::platform {
namespace {

constexpr int READ_BUFFER_BYTES = 4096;
// That is 4,194,304 pixels: 1920 x 1080 fits, 3840 x 2160 doesn't.
constexpr std::int64_t MOST_PIXELS = 2048 * 2048;
constexpr double USUAL_FRAME_RATE = 25;

void FreeInput(AVIOContext* input) {
    // FFmpeg may have replaced the buffer it was given, so the context's present one is freed, and
    // before the context that points to it.
    av_freep(&input->buffer);
    avio_context_free(&input);
}

/// Bytes in memory, as FFmpeg reads a file.
class MemoryFile {
public:
    explicit MemoryFile(Bytes contents)
        : contents(std::move(contents)),
          input(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(READ_BUFFER_BYTES)),
                                   READ_BUFFER_BYTES, 0, this, Read, nullptr, Seek)) {}
    // The input context holds the address of this object, so a copy would read through the wrong
    // one.
    MemoryFile(const MemoryFile&) = delete;

    AVIOContext* Input() const { return input.get(); }

private:
    static int Read(void* self, std::uint8_t* buffer, int size) {
        auto& file = *static_cast<MemoryFile*>(self);
        // With 10,000 bytes and the position at 8,192, a request for 4,096 gets 1,808. After a
        // seek past the end the count is negative, which is treated as the end.
        const auto count = std::min<std::int64_t>(size, std::ssize(file.contents) - file.position);
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(buffer, &file.contents[file.position], count);
        file.position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        // This asks for the size only, so the position stays.
        if (whence == AVSEEK_SIZE) return std::ssize(file.contents);
        if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        return file.position = offset;
    }

    Bytes contents;
    std::int64_t position = 0;
    Owned<AVIOContext, FreeInput> input;
};

class FfmpegDecoder final : public VideoDecoder {
public:
    explicit FfmpegDecoder(Bytes contents) : file(std::move(contents)) {}

    bool Start() { return OpenContainer() && OpenCodec(); }

    std::optional<VideoFrame> NextFrame() override {
        // A failed decode leads to one rewind and one more try, so a file without a decodable
        // picture ends in nothing instead of looping forever. Damage partway through also sends
        // playback to the start.
        if (!Decode() && !(Rewind() && Decode())) return std::nullopt;
        auto image = ConvertFrame();
        if (!image) return std::nullopt;
        return VideoFrame{std::move(*image), frameSeconds};
    }

private:
    bool OpenContainer() {
        AVFormatContext* opened = avformat_alloc_context();
        opened->pb = file.Input();
        // The bytes come from the network: they must not lead FFmpeg to any other file or address.
        opened->format_whitelist = av_strdup("mov,matroska");
        opened->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        // On failure FFmpeg frees the context itself, so `container` takes it over only after
        // success.
        if (avformat_open_input(&opened, "", nullptr, nullptr) < 0) return false;
        container.reset(opened);
        return true;
    }

    bool OpenCodec() {
        const auto streams = std::span(container->streams, container->nb_streams);
        const auto video = std::ranges::find(streams, AVMEDIA_TYPE_VIDEO, [](const AVStream* each) {
            return each->codecpar->codec_type;
        });
        if (video == streams.end()) return false;
        stream = *video;
        const double rate = av_q2d(stream->avg_frame_rate);
        // An unknown rate of 0/0 becomes NaN, which fails the comparison just as 0 does. The usual
        // rate then gives 0.04 s a frame.
        frameSeconds = 1 / (rate > 0 ? rate : USUAL_FRAME_RATE);

        const AVCodec* kind = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!kind) return false;
        codec.reset(avcodec_alloc_context3(kind));
        codec->max_pixels = MOST_PIXELS;
        return avcodec_parameters_to_context(codec.get(), stream->codecpar) >= 0 &&
               avcodec_open2(codec.get(), kind, nullptr) >= 0;
    }

    /// False at the end, and where the rest is damaged.
    bool Decode() {
        while (true) {
            const int result = avcodec_receive_frame(codec.get(), frame.get());
            // `EAGAIN` means that the codec wants more input. It may need several packets for one
            // picture or give several for one packet, so it is asked again before each feeding.
            if (result != AVERROR(EAGAIN)) return result >= 0;
            if (!FeedCodec()) return false;
        }
    }

    bool FeedCodec() {
        do {
            // Releases the last packet before the next is read into it. Packets of other streams,
            // such as sound, are passed over.
            av_packet_unref(packet.get());
            // No packet tells the codec to hand out the frames that it still holds.
            if (av_read_frame(container.get(), packet.get()) < 0) {
                return avcodec_send_packet(codec.get(), nullptr) >= 0;
            }
        } while (packet->stream_index != stream->index);
        return avcodec_send_packet(codec.get(), packet.get()) >= 0;
    }

    bool Rewind() {
        // Flushing also ends the draining that the empty packet began; without it the codec would
        // refuse packets after the seek.
        avcodec_flush_buffers(codec.get());
        return av_seek_frame(container.get(), stream->index, 0, AVSEEK_FLAG_BACKWARD) >= 0;
    }

    std::optional<Bitmap> ConvertFrame() {
        // FFmpeg either returns the old converter or frees it and makes another when size or
        // format has changed, so ownership is given up before the call.
        converter.reset(sws_getCachedContext(
            converter.release(), frame->width, frame->height, AVPixelFormat(frame->format),
            frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The converter may write past the end of a row, so it gets a padded frame of its own.
        av_frame_unref(converted.get());
        if (!converter || sws_scale_frame(converter.get(), converted.get(), frame.get()) < 0) {
            return std::nullopt;
        }

        Bitmap image(frame->width, frame->height);
        for (int row = 0; row < image.height; ++row) {
            // Rows are `linesize` bytes apart, which may be more than their pixels take.
            const auto* pixels = converted->data[0] + row * converted->linesize[0];
            // FFmpeg starts with the top row and the bitmap gets it last: at a height of 3, row 0
            // goes to 2.
            std::copy_n(reinterpret_cast<const Pixel*>(pixels), image.width,
                        &image.At(0, image.height - 1 - row));
        }
        return image;
    }

    // Declared before `container` so that it is destroyed after it, since the container holds its
    // input.
    MemoryFile file;
    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<SwsContext, sws_freeContext> converter;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> converted{av_frame_alloc()};
    // Belongs to `container`.
    const AVStream* stream = nullptr;
    double frameSeconds = 0;
};

}  // namespace

void HuevellaOpenVideo(Bytes& file, std::unique_ptr<VideoDecoder>& decoder) {
    // A static's initialiser runs once, even when several threads open videos.
    [[maybe_unused]] static const bool isSilenced = (av_log_set_level(AV_LOG_QUIET), true);
    auto opened = std::make_unique<FfmpegDecoder>(std::move(file));
    // On failure `decoder` is left as it was, though `file` has been moved from.
    if (opened->Start()) decoder = std::move(opened);
}

}  // namespace huevella::platform
