/*
 * Tests the two bakers, from source text to finished result. Short scores are written to a folder,
 * read back as timed notes and, in one test, synthesised into samples. Small SVG texts are
 * rasterised, encoded as PNG and decoded again, so that the pixels compared are those a reader of
 * the file would get.
 */
#include <gmock/gmock.h>

#include "content/bake/Score.h"
#include "content/bake/Synthesiser.h"
#include "content/svg/SvgRaster.h"
#include "engine/image/Bitmap.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Score ScoreOf(std::string_view lines) {
    const TemporaryFolder folder;
    EXPECT_TRUE(Files::Write(folder / "shared", AsBytes("voice tone\n sine 1 1 100\n")));
    EXPECT_TRUE(Files::Write(folder / "a.sound", AsBytes(std::string("use shared\n") += lines)));
    return ReadScore(folder / "a.sound");
}

TEST(Score, ReadsChordsHoldsAndRestsAndRepeatsAPartToFillTheLoop) {
    // At tempo 120 a step lasts half a second here. The chord and its hold take 1 s, the rest ends
    // at 1.5 s and A5 fills the time to 2 s; the bar line takes no time. Those 4 steps are played
    // twice to fill the loop of 8.
    const Score score = ScoreOf("tempo 120\nloop 8\nplay tone 1 1\nA#4+Bb3 - | . A5 # the end\n");

    const struct {
        double frequency, start, seconds;
    } expected[] = {{466.16, 0, 1}, {233.08, 0, 1}, {880, 1.5, 0.5},
                    {466.16, 2, 1}, {233.08, 2, 1}, {880, 3.5, 0.5}};
    ASSERT_EQ(score.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        EXPECT_NEAR(score.notes[i].frequency, expected[i].frequency, 0.01);
        EXPECT_EQ(score.notes[i].startSeconds, expected[i].start);
        EXPECT_EQ(score.notes[i].seconds, expected[i].seconds);
    }
}

TEST(Score, AMistakeIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"once 1\nplay tone 1 1\nH4", "a.sound:4: 'H4' is not a note"},
        {"once 1\nplay tuba 1 1", "a.sound:3: there is no voice 'tuba'"},
        {"once", "a.sound:2: a value is missing"},
        {"peak 1.2", "would clip"},
        {"use nothing", "cannot read"},
        {"play tone 1 1\nC4", "no length"},
        {"loop 4\nplay tone 1 1\nC4 D4 E4", "the 3 steps of 'tone' do not fit"},
        {"once 1\nplay tone 1 1\nC4 D4", "the 2 steps of 'tone' do not fit"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ScoreOf(mistake.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST(Synthesiser, ANoteSoundsAtItsPitch) {
    const auto samples = Synthesise(ScoreOf("once 1\nplay tone 1 1\nA4"));

    int waves = 0;
    // Counts each rise through zero as one wave, whatever its loudness. An edge of the note may
    // gain or lose one, hence the tolerance.
    for (std::size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(waves, 440, 1);
}

TEST(SvgRaster, ColoursAreNotDarkenedByOpacityAndBleedIntoClearNeighbours) {
    const auto raster = SvgRaster::FromText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
             <rect width="1" height="1" fill="#f00" opacity=".5"/></svg>)",
        4, 4);

    const auto bitmap = DecodePng(raster.ToPng());
    ASSERT_TRUE(bitmap);
    // Bitmap rows count from the bottom, so row 3 is the top one. Each SVG unit covers 2 pixels,
    // and half of 255 rounds to 128.
    EXPECT_EQ(bitmap->At(1, 3), (Pixel{255, 0, 0, 128}));
    // Clear but still red, so that smoothing across the edge mixes in no black.
    EXPECT_EQ(bitmap->At(2, 3), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(bitmap->At(3, 0), Pixel{});
}

TEST(SvgRaster, WhatIsNotSvgIsRefused) {
    EXPECT_THROW(SvgRaster::FromText("<svg", 4, 4), std::runtime_error);
    EXPECT_THROW(SvgRaster::FromFile("missing.svg"), std::runtime_error);
}

}  // namespace
}  // namespace huevella
