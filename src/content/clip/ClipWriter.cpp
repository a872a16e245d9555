/*
 * Encodes drawn pictures as MPEG-4 video in an MP4 file through FFmpeg. WriteClip asks for one
 * picture at a time; each is converted from RGBA to the codec's planar YUV, sent to the encoder,
 * and the packets that come out go to the container. The codec has to be open before the
 * container, which copies its parameters, and the encoder must be flushed before the trailer is
 * written.
 */
#include "content/clip/ClipWriter.h"

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/video/ffmpeg/Owned.h"

namespace huevella {
namespace {

using platform::Owned;

/// From 1, the finest, to 31.
constexpr int QUANTISER = 2;

void Require(bool isDone, const std::string& step) {
    if (!isDone) throw std::runtime_error("Cannot " + step);
}

// The file is closed first, since its handle lives in the context that is freed next. A handle
// that is still null is fine, so this also works when opening the file failed.
void CloseOutput(AVFormatContext* container) {
    avio_closep(&container->pb);
    avformat_free_context(container);
}

class Encoder {
public:
    Encoder(const std::string& file, const ClipFormat& format) {
        OpenCodec(format);
        OpenContainer(file);
        // Both sides have the same size, so only the pixel format changes.
        converter.reset(sws_getContext(format.width, format.height, AV_PIX_FMT_RGBA, format.width,
                                       format.height, codec->pix_fmt, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr));
        Require(converter != nullptr, "convert the colours");
    }

    // The image must have the clip's size, which the converter was set up for. `number` is the
    // time in ticks of one frame: at 24 frames per second, 36 is shown at 1.5 seconds.
    void Add(const SvgRaster& image, int number) {
        const Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
        frame->format = codec->pix_fmt;
        frame->width = codec->width;
        frame->height = codec->height;
        frame->pts = number;
        Require(av_frame_get_buffer(frame.get(), 0) >= 0, "make a frame");

        // RGBA is packed into a single plane of four bytes per pixel, so the other planes stay
        // null.
        const std::uint8_t* planes[4] = {image.rgba.data()};
        const int strides[4] = {image.width * 4};
        sws_scale(converter.get(), planes, strides, 0, image.height, frame->data, frame->linesize);
        Encode(frame.get());
    }

    // Comes last: once flushed, the encoder takes no more frames.
    void Finish() {
        Encode(nullptr);
        Require(av_write_trailer(container.get()) >= 0, "finish the file");
    }

private:
    void OpenCodec(const ClipFormat& format) {
        const AVCodec* kind = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        codec.reset(avcodec_alloc_context3(kind));
        codec->width = format.width;
        codec->height = format.height;
        codec->time_base = {1, format.framesPerSecond};
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // Equal limits pin the quantiser, so the quality stays even and the bit rate varies
        // instead.
        codec->qmin = codec->qmax = QUANTISER;
        // MP4 keeps the codec's headers once, in the container. The flag must be set before the
        // codec opens, so that they are there to be copied to the stream.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Require(avcodec_open2(codec.get(), kind, nullptr) >= 0, "open the encoder");
    }

    void OpenContainer(const std::string& file) {
        AVFormatContext* opened = nullptr;
        Require(avformat_alloc_output_context2(&opened, nullptr, "mp4", nullptr) >= 0, "write MP4");
        // Owned from here on, so that a later throw still frees it.
        container.reset(opened);
        stream = avformat_new_stream(opened, nullptr);
        // Only a wish: writing the header may choose another time base, which is why Encode
        // rescales each packet.
        stream->time_base = codec->time_base;
        // The prefix keeps a colon in the path from being read as the name of a protocol.
        Require(avcodec_parameters_from_context(stream->codecpar, codec.get()) >= 0 &&
                    avio_open(&opened->pb, ("file:" + file).c_str(), AVIO_FLAG_WRITE) >= 0 &&
                    avformat_write_header(opened, nullptr) >= 0,
                "write " + file);
    }

    /// No frame flushes the encoder.
    void Encode(const AVFrame* frame) {
        Require(avcodec_send_frame(codec.get(), frame) >= 0, "encode a frame");
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        // A frame may give no packet yet, and a flush may give several.
        while (avcodec_receive_packet(codec.get(), packet.get()) >= 0) {
            // One tick of the codec's time base, so it has to be set before the rescaling.
            packet->duration = 1;
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            Require(av_interleaved_write_frame(container.get(), packet.get()) >= 0,
                    "write a frame");
        }
    }

    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVFormatContext, CloseOutput> container;
    Owned<SwsContext, sws_freeContext> converter;
    // Belongs to the container.
    AVStream* stream = nullptr;
};

}  // namespace

void WriteClip(const std::string& file, const ClipFormat& format,
               const std::function<SvgRaster(int)>& draw) {
    Encoder encoder(file, format);
    for (int number = 0; number < format.frameCount; ++number) encoder.Add(draw(number), number);
    encoder.Finish();
}

}  // namespace huevella
