/*
 * Brings a picture from a request to the gameplay scene. A request opens the kept bundle if its
 * version is current, then downloads; whichever level opens goes through `HandOver`, which stores
 * the bundle's bytes and the level together. `EnterGameplay` then switches scenes, or `CannotLoad`
 * ends the attempt. The coroutines compare their request number with `latestRequest` after
 * waiting, so an overtaken one neither hands over a level nor changes scene.
 */
#include "data/bundles/PictureAssetBundleController.h"

#include <utility>

#include "data/bundles/LevelObject.h"
#include "data/state/GameData.h"
#include "data/state/StringConstants.h"
#include "data/store/DataManager.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "gameplay/level/LevelController.h"
#include "platform/firebase/Crashlytics.h"
#include "shell/loading/LoadingCanvas.h"

namespace huevella {
namespace {

constexpr int DOWNLOAD_TIMEOUT_SECONDS = 10;

// Picture 7 is kept in "level_7.assetbundle". Writing and reading both take the path from here, so
// they agree on it.
Path BundlePath(int pictureId) {
    return Application::DataFolder() / fmt::format("level_{}.assetbundle", pictureId);
}

/// The downloaded level, its bundle kept in the picture's file. A bad download keeps nothing.
Handle<LevelController> OpenAndKeep(const HttpResponse& response, int pictureId) {
    if (!response.Succeeded()) {
        Log::Warning("Error: {}", response.error);
        return nullptr;
    }
    // Opened before it is written, so a body that holds no playable level can't replace a kept
    // bundle that does.
    const auto level = OpenLevel(response.body);
    if (!level || Files::Write(BundlePath(pictureId), response.body)) return level;

    Log::Warning("Cannot write {}", BundlePath(pictureId).string());
    // The level has no parent yet and would outlive scene changes, so it must be destroyed when it
    // isn't returned.
    level->Object().Destroy();
    return nullptr;
}

}  // namespace

void PictureAssetBundleController::OnCreate() {
    if (Instance) return Destroy();
    Instance = this;
}

Path PictureAssetBundleController::CurrentLevelBundlePath() {
    if (!GameData::CurrentPicture) throw std::logic_error("There is no current picture");
    return BundlePath(GameData::CurrentPicture->Id());
}

void PictureAssetBundleController::RequestAssetBundle(
    std::shared_ptr<SLPictureData> slPictureData) {
    // Taken before any early return, so even a request that fails at once makes earlier downloads
    // stale.
    const int request = ++latestRequest;
    GameData::isReload = false;
    GameData::isLoadNewLevel = false;
    LoadingCanvas::Instance->Toggle(true);
    if (!slPictureData || !slPictureData->cloudPicture) return CannotLoad();

    const int id = slPictureData->Id();
    const std::string url = slPictureData->DataURL();
    const int latest = slPictureData->CloudVersion();
    // The stored version is that of the kept bundle: it is raised only by a download that kept
    // one, so a bundle older than the catalogue never passes for current.
    const bool isCurrent = latest <= GameData::GetPictureAssetBundleVersion(id);

    if (!url.empty()) {
        // An outdated bundle is not opened here. A current one is handed over already, as the
        // fallback, and the download still runs.
        const bool keptIsOpen = isCurrent && LoadBundle(BundlePath(id));
        StartRoutine(LoadAssetBundle(id, latest, url, request, keptIsOpen));
    } else if (LoadBundle(BundlePath(id))) {
        // With no URL there is nothing to download, so the kept bundle plays whatever its version.
        StartRoutine(EnterGameplay(request));
    } else {
        CannotLoad();
    }
}

// The strings and numbers are taken by value because the routine goes on after its caller has
// returned.
Routine PictureAssetBundleController::LoadAssetBundle(int pictureId, int version, std::string url,
                                                      int request, bool keptIsOpen) {
    platform::Crashlytics::Instance().Log(fmt::format("Load AssetBundle picId={}", pictureId));
    const HttpCall call = Http::Send({.url = DataManager::Instance().PrefixUrl() + url,
                                      .timeoutSeconds = DOWNLOAD_TIMEOUT_SECONDS});
    const HttpResponse response = co_await call.response;

    const auto level = OpenAndKeep(response, pictureId);
    // Comes before the check for a newer request: an overtaken download is already in its
    // picture's file, so the stored version must match it.
    if (level) GameData::SetPictureAssetBundleVersion(pictureId, version);
    if (request != latestRequest) {
        // It was not handed over, so nothing else would destroy it.
        if (level) level->Object().Destroy();
    } else if (level) {
        HandOver(level, response.body);
        co_await EnterGameplay(request);
    } else if (keptIsOpen) {
        // Without the network the bundle kept at the current version still plays.
        co_await EnterGameplay(request);
    } else {
        CannotLoad();
    }
}

Routine PictureAssetBundleController::EnterGameplay(int request) {
    co_await EndOfFrame();
    co_await NextFrame();
    // A newer request may have come during the two waits.
    if (request != latestRequest) co_return;
    GameData::isInGameplay = true;
    Scenes::Load(StringConstants::SCENE_NAME_GAME_PLAY);
}

void PictureAssetBundleController::LoadLevelController() {
    // Without a current picture the path throws. If the file doesn't open, a level that still
    // exists is kept; only when it is gone is one opened from the bytes in memory.
    if (LoadBundle(CurrentLevelBundlePath()) || GameData::CurrentLevelController) return;
    // The level that was played has gone with its scene.
    GameData::CurrentLevelController = OpenLevel(assetBundle);
}

bool PictureAssetBundleController::LoadBundle(const Path& savePath) {
    auto bytes = Files::Read(savePath);
    const auto level = bytes ? OpenLevel(*bytes) : nullptr;
    // The bytes are moved only once the level has been read from them; on failure the former level
    // and bundle stay.
    if (level) HandOver(level, std::move(*bytes));
    return bool(level);
}

void PictureAssetBundleController::HandOver(Handle<LevelController> level, Bytes bundle) {
    // Kept in step with the level, so that `LoadLevelController` can open the same one again
    // without the file.
    assetBundle = std::move(bundle);
    // A level that no scene has taken in would outlive them all, so it goes when it is replaced.
    const auto replaced = std::exchange(GameData::CurrentLevelController, level);
    if (replaced && !replaced->Object().Parent()) replaced->Object().Destroy();
}

void PictureAssetBundleController::CannotLoad() {
    LoadingCanvas::Instance->Toggle(false);
    // Reads and clears the flag in one step, so a second call doesn't load the home scene again.
    if (std::exchange(GameData::isInGameplay, false)) {
        Scenes::Load(StringConstants::SCENE_NAME_HOME);
    }
    // Raised last, when the overlay is hidden and the flag cleared, so listeners find that state
    // settled.
    OnCannotLoad.Raise();
}

}  // namespace huevella
