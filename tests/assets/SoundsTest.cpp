/*
 * Checks the shipped sound clips sample by sample. The names are grouped by how a clip is used,
 * and each test joins the groups its rule holds for: loops must close smoothly, effects must start
 * and stop at zero. Every clip in the lists must be audible, leave headroom and differ from the
 * others.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace huevella {
namespace {

using Names = std::vector<std::string>;

const Names MUSIC{"music_1", "music_2", "music_3", "music_4"};
const Names SCRATCHES{"scratch_line", "scratch_color"};
const Names EFFECTS{"sfx_button_1",      "sfx_picture_click",   "sfx_select_color",
                    "sfx_confirm_color", "sfx_color_completed", "sfx_line_completed",
                    "sfx_new_pen",       "sfx_game_complete",   "sfx_popup_show"};

Names Joined(std::initializer_list<Names> lists) {
    Names all;
    for (const Names& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

/// How sharply the wave bends at a sample, with the clip's ends joined. A click is a sharp bend.
int BendAt(const AudioClip& clip, int index) {
    const int count = int(clip.samples.size());
    // Adding the count once wraps indexes below zero. The loop test reaches down to -201, so a
    // clip needs at least 201 samples.
    const auto at = [&](int i) { return int(clip.samples[(i + count) % count]); };
    // A straight ramp 0, 100, 200 gives 0; a spike 0, 100, 0 gives 200.
    return std::abs(at(index - 1) - 2 * at(index) + at(index + 1));
}

TEST(Sounds, EachIsDistinctAndAudibleAndNoneClips) {
    std::set<std::vector<std::int16_t>> heard;
    for (const auto& name : Joined({MUSIC, SCRATCHES, EFFECTS})) {
        const auto clip = LoadAudioClip(name);
        const auto [lowest, highest] = std::ranges::minmax(clip->samples);
        // The signs widen both values to int, so -32768 can be negated and std::max gets a single
        // type.
        const double peak = std::max(-lowest, +highest) / double(INT16_MAX);
        EXPECT_GT(peak, 0.1) << name;
        EXPECT_LT(peak, 0.9) << name;
        // Inserting fails when an earlier clip had the very same samples.
        EXPECT_TRUE(heard.insert(clip->samples).second) << name;
    }
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    constexpr int NEARBY_SAMPLES = 200;
    for (const auto& name : Joined({MUSIC, SCRATCHES})) {
        const auto clip = LoadAudioClip(name);
        int sharpestNearby = 0;
        for (int i = 1; i < NEARBY_SAMPLES; ++i) {
            // Starts at 1 on both sides, so none of these bends reaches across the join.
            sharpestNearby = std::max({sharpestNearby, BendAt(*clip, i), BendAt(*clip, -1 - i)});
        }
        // Only the bends at the last and first sample use samples from both ends.
        EXPECT_LE(std::max(BendAt(*clip, -1), BendAt(*clip, 0)), sharpestNearby) << name;
    }
}

TEST(Sounds, EffectsBeginAndEndInSilence) {
    for (const auto& name : EFFECTS) {
        const auto clip = LoadAudioClip(name);
        EXPECT_EQ(clip->samples.front(), 0) << name;
        EXPECT_EQ(clip->samples.back(), 0) << name;
    }
}

TEST(Sounds, MusicIsLongAndTheClicksThatActionsWaitForAreShort) {
    for (const auto& name : MUSIC) EXPECT_GE(LoadAudioClip(name)->Seconds(), 20) << name;
    EXPECT_LE(LoadAudioClip("sfx_button_1")->Seconds(), 0.1f);
    EXPECT_LE(LoadAudioClip("sfx_picture_click")->Seconds(), 0.15f);
}

}  // namespace
}  // namespace huevella
