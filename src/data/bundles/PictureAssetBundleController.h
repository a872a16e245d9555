#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"

namespace huevella {

class LevelController;
class SLPictureData;

/// Opens a picture: fetches its level bundle behind the loading overlay, hands the level over in
/// `GameData::CurrentLevelController` and switches to the gameplay scene.
class PictureAssetBundleController : public Component {
public:
    /// The first one stays in charge while it lives.
    static inline Handle<PictureAssetBundleController> Instance;

    /// Where the bundle of `GameData::CurrentPicture` is kept.
    static Path CurrentLevelBundlePath();

    /// Make the picture `GameData::CurrentPicture` first. Of overlapping requests the last counts.
    void RequestAssetBundle(std::shared_ptr<SLPictureData> slPictureData);

    /// Hands over a fresh level from the current picture's kept bundle. When that doesn't open,
    /// the level stays the one that was handed over last.
    void LoadLevelController();

    /// Hands over the level in that file. False, and no change, when it holds no playable one.
    bool LoadBundle(const Path& savePath);

    /// Gives up: hides the overlay and, from the gameplay scene, goes home.
    void CannotLoad();

    /// Raised by `CannotLoad`, for a screen that can't stay where it is.
    Event<> OnCannotLoad;

protected:
    void OnCreate() override;

private:
    /// Downloads the bundle at the catalogue's `version` and plays it; when that fails, plays the
    /// kept one if it was opened.
    Routine LoadAssetBundle(int pictureId, int version, std::string url, int request,
                            bool keptIsOpen);
    Routine EnterGameplay(int request);
    void HandOver(Handle<LevelController> level, Bytes bundle);

    /// The bundle whose level was handed over last.
    Bytes assetBundle;
    /// Counts the requests, so that a download can tell whether it is still wanted.
    int latestRequest = 0;
};

/// Marks an object, and does nothing else.
class LoadAssetBundle : public Component {};

}  // namespace huevella
