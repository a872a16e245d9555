#pragma once

#include <memory>
#include <string>

#include "data/state/GameUIScreen.h"
#include "engine/core/Handle.h"

namespace huevella {

class LevelController;
class PictureCellView;
class SLCategoryData;
class SLPictureData;
class Texture;

/// What one scene hands to the next, and the game's stored settings and counters. Main thread only.
class GameData {
public:
    /// The picture that is being opened or played.
    static inline std::shared_ptr<SLPictureData> CurrentPicture;
    /// The category whose view is shown.
    static inline std::shared_ptr<SLCategoryData> CurrentCategory;
    /// The cell that was tapped last.
    static inline Handle<PictureCellView> CurrentPictureCellView;
    /// The level of the picture to play.
    static inline Handle<LevelController> CurrentLevelController;
    /// The thumbnail and the snapshot of the picture that was tapped.
    static inline std::shared_ptr<Texture> CurrentPictureCurrentTexture;
    static inline std::shared_ptr<Texture> CurrentPictureFullColorTexture;
    /// The picture that the completion screen offered for replay.
    static inline std::shared_ptr<SLPictureData> currentCompletePicture;

    /// The picture is being replayed, so its level is read again from the kept bundle.
    static inline bool isReload = false;
    /// The picture was opened from a suggestion or at the first start.
    static inline bool isLoadNewLevel = false;
    /// The level has no outlines, so it is only coloured.
    static inline bool isGallery = false;
    /// The player has drawn in the present undo step.
    static inline bool isInDrawPart = false;
    static inline bool notSaveOnDestroy = false;
    /// A picture that fails to load from here leads home.
    static inline bool isInGameplay = false;

    /// For analytics: the screen, and where the picture was opened from.
    static inline std::string currentScreen = "Home";
    static inline std::string playFrom = "Category";
    static inline int categoryId = 0;

    static inline GameUIScreen currentGameUIScreen = GameUIScreen::Library;
    /// How far above the bottom the home views end.
    static inline float bottomHeight = 296;

    /// The height of the ad banner in pixels.
    static float BottomGap();

    // The rest is read from and written to the preferences on every use.

    /// True until Home has been reached once.
    static bool FirstInstall();
    static void SetFirstInstall(bool value);
    static bool HasPlayPictureBeforeHome();
    static void SetHasPlayPictureBeforeHome(bool value);
    /// True once the tutorial is done.
    static bool Tutorial();
    static void SetTutorial(bool value);
    static bool Music();
    static void SetMusic(bool value);
    static bool Sound();
    static void SetSound(bool value);
    static bool Vibration();
    static void SetVibration(bool value);
    static bool HasRateGame();
    static void SetHasRateGame(bool value);

    static int CompletedPicturesCount();
    static void SetCompletedPicturesCount(int value);
    static int CurrentPen();
    static void SetCurrentPen(int id);
    /// The pen that was last offered for unlocking.
    static int ShownPenId();
    static void SetShownPenId(int id);
    static bool GetPenUnlock(int id);
    static void SetPenUnlock(int id);

    /// The version of the picture's bundle that was last asked for.
    static int GetPictureAssetBundleVersion(int id);
    static void SetPictureAssetBundleVersion(int id, int version);
};

}  // namespace huevella
