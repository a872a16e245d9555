/*
 * Decodes a bundled clip directly, then plays it through a player fed by a local web server. The
 * decoder tests check pixels, frame order and refusals. The player tests count how often the image
 * on screen changes, which starts only once the clip has been fetched.
 */
#include <fmt/format.h>

#include "engine/io/Assets.h"
#include "engine/ui/UiImage.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace huevella::platform {
namespace {

constexpr const char* CLIP = "promotion/clip.mp4";
constexpr int CLIP_FRAMES = 48;

TEST(VideoDecoder, GivesEveryFrameUprightAndThenStartsOver) {
    const auto decoder = VideoDecoder::Open(Assets::Read(CLIP).value());
    ASSERT_TRUE(decoder);
    const VideoFrame first = decoder->NextFrame().value();
    EXPECT_NEAR(first.seconds, 1.0 / 24, 1e-4);
    // Row 0 is the bottom of the image, so the sky is looked up near the last row and the grass
    // near the first. A flipped picture would swap them.
    const Pixel sky = first.image.At(4, first.image.height - 4);
    const Pixel grass = first.image.At(4, 4);
    EXPECT_TRUE(sky.b > sky.g && sky.g > sky.r && sky.a == 255);
    EXPECT_TRUE(grass.g > grass.b && grass.b > grass.r);

    // 47 more frames differ from the first, which makes 48; the call after them wraps round to the
    // first again.
    for (int frame = 1; frame < CLIP_FRAMES; ++frame) {
        ASSERT_FALSE(decoder->NextFrame().value().image.pixels == first.image.pixels) << frame;
    }
    EXPECT_TRUE(decoder->NextFrame().value().image.pixels == first.image.pixels);
}

TEST(VideoDecoder, RefusesCutFilesAndPlaylistsThatNameOtherFiles) {
    const Bytes clip = Assets::Read(CLIP).value();
    // Names the clip by its real path, so the refusal cannot come from a missing file.
    const std::string playlist =
        fmt::format("ffconcat version 1.0\nfile '{}'\n", Assets::PathOf(CLIP).string());
    EXPECT_FALSE(VideoDecoder::Open({}));
    EXPECT_FALSE(VideoDecoder::Open({clip.begin(), clip.begin() + clip.size() / 2}));
    EXPECT_FALSE(VideoDecoder::Open({playlist.begin(), playlist.end()}));
}

class VideoPlayerThreaded : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = SceneObject::Create().Add<VideoPlayer>();
        player->screen = player->Object().Add<UiImage>();
    }

    int FramesShownIn(double seconds) {
        int shown = 0;
        for (double time = 0; time < seconds; time += FRAME_SECONDS) {
            const Sprite before = player->screen->sprite;
            RunFrames();
            shown += player->screen->sprite != before;
        }
        return shown;
    }

    LoopbackServer server;
    Handle<VideoPlayer> player;
};

TEST_F(VideoPlayerThreaded, PlaysNoFasterThanTheClipAndStandsStillWhenPaused) {
    server.Serve("/clip", Assets::Read(CLIP).value());
    player->SetUrl(server.Url("/clip"));
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return bool(player->screen->sprite); }));
    const int shown = FramesShownIn(3);
    EXPECT_GT(shown, 1);
    // Three seconds at 24 frames a second give 72, with two to spare for the ends.
    EXPECT_LE(shown, 3 * 24 + 2);

    player->Pause();
    EXPECT_EQ(FramesShownIn(1), 0);
    player->Play();
    EXPECT_GT(FramesShownIn(1), 0);
    // The three seconds outlast the two-second clip, yet neither its end nor resuming fetches it
    // again.
    EXPECT_EQ(server.Count("/clip"), 1);
}

TEST_F(VideoPlayerThreaded, StopsAtAnythingButAVideoFromTheWeb) {
    server.Serve("/page", "<html>");
    const std::string file = Assets::PathOf(CLIP).string();
    // The first two point at the real clip, so only where they come from can rule them out.
    // Nothing is served under "/gone".
    for (const std::string& url :
         {file, "file://" + file, server.Url("/page"), server.Url("/gone")}) {
        player->SetUrl(url);
        player->Play();
        EXPECT_TRUE(RunUntil([&] { return !player->IsPlaying(); })) << url;
        EXPECT_FALSE(player->screen->sprite) << url;
    }
}

}  // namespace
}  // namespace huevella::platform
