/*
 * Reads and writes the game's settings, counters and unlock marks straight through to the
 * preferences, without keeping a copy here. Flags pass through one pair of helpers that store them
 * as 1 or 0, and values that belong to a single pen or picture get a key built from its id. The
 * fallback in a flag's getter decides how a fresh install behaves.
 */
#include "data/state/GameData.h"

#include <fmt/format.h>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/state/StringConstants.h"
#include "engine/io/Preferences.h"

namespace huevella {
namespace {

using namespace StringConstants;

bool GetFlag(std::string_view key, bool fallback) {
    // A key that was never written yields the fallback; of the stored numbers only 1 reads as
    // true.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void SetFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

std::string PenKey(int id) {
    // PEN_UNLOCK already ends in an underscore, so pen 7 gives "pen_unlock_7".
    return fmt::format("{}{}", PEN_UNLOCK, id);
}

std::string BundleVersionKey(int id) {
    // Here the underscore comes from the format: picture 7 gives "picture_asset_bundle_version_7".
    return fmt::format("{}_{}", PICTURE_ASSET_BUNDLE_VERSION, id);
}

}  // namespace

float GameData::BottomGap() {
    return QuorvaneFoundation::AdsMediationController::Instance().BannerHeightInPixels();
}

bool GameData::FirstInstall() {
    // The fallback is true because a fresh install has no such key yet.
    return GetFlag(FIRST_INSTALL, true);
}
void GameData::SetFirstInstall(bool value) {
    SetFlag(FIRST_INSTALL, value);
}

bool GameData::HasPlayPictureBeforeHome() {
    return GetFlag(HAS_PLAY_PICTURE_BEFORE_HOME, false);
}
void GameData::SetHasPlayPictureBeforeHome(bool value) {
    SetFlag(HAS_PLAY_PICTURE_BEFORE_HOME, value);
}

bool GameData::Tutorial() {
    return GetFlag(TUTORIAL, false);
}
void GameData::SetTutorial(bool value) {
    SetFlag(TUTORIAL, value);
}

bool GameData::Music() {
    return GetFlag(MUSIC, true);
}
void GameData::SetMusic(bool value) {
    SetFlag(MUSIC, value);
}

bool GameData::Sound() {
    return GetFlag(SOUND, true);
}
void GameData::SetSound(bool value) {
    SetFlag(SOUND, value);
}

bool GameData::Vibration() {
    return GetFlag(VIBRATION, true);
}
void GameData::SetVibration(bool value) {
    SetFlag(VIBRATION, value);
}

bool GameData::HasRateGame() {
    return GetFlag(HAS_RATE_GAME, false);
}
void GameData::SetHasRateGame(bool value) {
    SetFlag(HAS_RATE_GAME, value);
}

int GameData::CompletedPicturesCount() {
    return Preferences::GetInt(COMPLETED_PICTURES);
}
void GameData::SetCompletedPicturesCount(int value) {
    Preferences::SetInt(COMPLETED_PICTURES, value);
}

int GameData::CurrentPen() {
    return Preferences::GetInt(CURRENT_PEN);
}
void GameData::SetCurrentPen(int id) {
    Preferences::SetInt(CURRENT_PEN, id);
}

int GameData::ShownPenId() {
    return Preferences::GetInt(SHOWN_PEN);
}
void GameData::SetShownPenId(int id) {
    Preferences::SetInt(SHOWN_PEN, id);
}

bool GameData::GetPenUnlock(int id) {
    return GetFlag(PenKey(id), false);
}
void GameData::SetPenUnlock(int id) {
    // Unlocking goes one way: no setter here writes false for a pen.
    SetFlag(PenKey(id), true);
}

int GameData::GetPictureAssetBundleVersion(int id) {
    return Preferences::GetInt(BundleVersionKey(id));
}
void GameData::SetPictureAssetBundleVersion(int id, int version) {
    Preferences::SetInt(BundleVersionKey(id), version);
}

}  // namespace huevella
