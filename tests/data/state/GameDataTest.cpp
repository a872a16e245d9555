/*
 * Checks the stored form of the game's flags: the key each getter reads, its answer before
 * anything is stored, and that 1 is the only one of the tried numbers it takes for true.
 */
#include "data/state/GameData.h"
#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using GameDataTest = EngineTest;

TEST_F(GameDataTest, FlagsKeepTheirKeysAndDefaultsAndOnlyOneIsTrue) {
    const struct {
        const char* key;
        bool (*get)();
        bool atFirst;
    } flags[] = {
        {"first_install", GameData::FirstInstall, true},
        {"has_play_picture_before_home", GameData::HasPlayPictureBeforeHome, false},
        {"tutorial", GameData::Tutorial, false},
        {"music", GameData::Music, true},
        {"sound", GameData::Sound, true},
        {"vibration", GameData::Vibration, true},
        {"has_rate_game", GameData::HasRateGame, false},
        {"pen_unlock_7", [] { return GameData::GetPenUnlock(7); }, false},
    };
    for (const auto& [key, get, atFirst] : flags) {
        // The default can only be seen while the key is unset, so this must come before the loop
        // below stores anything.
        EXPECT_EQ(get(), atFirst) << key;
        // The 2 tells a comparison with 1 from a test for non-zero, which would pass the other two
        // values.
        for (const int stored : {0, 1, 2}) {
            Preferences::SetInt(key, stored);
            EXPECT_EQ(get(), stored == 1) << key;
        }
    }
    GameData::SetPictureAssetBundleVersion(13563, 4);
    EXPECT_EQ(Preferences::GetInt("picture_asset_bundle_version_13563"), 4);
}

}  // namespace
}  // namespace huevella
