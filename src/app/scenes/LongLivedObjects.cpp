/*
 * Creates the objects that serve more than one scene: sound, saving, picture bundles, pens, the
 * loading overlay and the update check. AddLongLived marks an object to survive scene changes and
 * adds its main component. CreateLongLivedObjects calls the steps in turn, and CreateSound can
 * also be called alone. Afterwards these objects are driven from elsewhere, except for the update
 * check, which listens for scene loads itself.
 */
#include "app/scenes/LongLivedObjects.h"

#include "app/theme/Pens.h"
#include "app/theme/Widgets.h"
#include "data/bundles/PictureAssetBundleController.h"
#include "data/service/APIRestClient.h"
#include "data/state/StringConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "gameplay/pens/GameResourceManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/lifecycle/KeepAcrossScenes.h"
#include "shell/lifecycle/ProcessDeeplinkManager.h"
#include "shell/lifecycle/SaveController.h"
#include "shell/loading/LoadingCanvas.h"
#include "shell/store/InAppUpdateController.h"

namespace huevella {
namespace {

constexpr int OVERLAY_SORTING_ORDER = 1000;

// The keep marker goes on before T, so the object is already kept when T is added. The caller gets
// T back to fill in its fields.
template <class T>
T& AddLongLived(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<KeepAcrossScenes>();
    return object.Add<T>();
}

// The source sits on the mixer's own object and therefore lives as long as the mixer does. The
// parameter decides which volume governs it.
AudioSource& AddSource(AudioMixer& mixer, const char* parameter) {
    auto& source = mixer.Object().Add<AudioSource>();
    source.mixer = mixer;
    source.mixerParameter = parameter;
    return source;
}

void CreateLoadingOverlay() {
    auto& overlay = AddLongLived<LoadingCanvas>("LoadingCanvas");
    Canvas& canvas = Canvas::AddTo(overlay.Object(), OVERLAY_SORTING_ORDER);

    UiRect& panel = canvas.Area().CreateChild("LoadingPanel");
    // Often it shows for only a few frames, and a dark one would flash.
    Backdrop(panel, Theme::PAPER.WithAlpha(0.85f));
    UiRect& card = Card(panel, "Card").Center({560, 440});
    Spinner(card, "Spinner", 170).SetAnchoredY(60);
    Label(card, "Message", "One moment…", TextLook::Heading).Area().AlongBottom(90, 56, 30);
    // Only the panel is hidden. The object with LoadingCanvas stays active and can switch the
    // panel on from any scene.
    panel.Object().SetActive(false);
    overlay.loadingPanel = panel.Object();
}

/// An update takes over the screen, so it is offered only at Home.
void CreateUpdateCheck() {
    auto& update = AddLongLived<InAppUpdateController>("InAppUpdate");
    Scenes::OnLoaded().Add(update, [&update](const std::string& scene) {
        // Coming back to Home while an update is still loading starts no second one.
        if (scene == StringConstants::SCENE_NAME_HOME && !update.Loading()) update.StartUpdate();
    });
}

}  // namespace

// The gameplay scene's pen reads SoundManager::Instance while it is built, so this has to run
// before that scene. The mixer is created first because the sources are added to its object.
void CreateSound() {
    using enum SoundName;
    auto& sound = AddLongLived<SoundManager>("SoundManager");
    sound.audioMixer = sound.Object().Add<AudioMixer>();
    sound.sfxSource_1 = AddSource(*sound.audioMixer, SoundManager::SFX_PARAMETER);
    sound.musicSource = AddSource(*sound.audioMixer, SoundManager::MUSIC_PARAMETER);
    sound.musicSource->loop = true;
    sound.musicSoundClips = {
        {MUSIC_1, "music_1"},
        {MUSIC_2, "music_2"},
        {MUSIC_3, "music_3"},
        {MUSIC_4, "music_4"},
    };
    // Effects are loaded now so that they can answer a tap without delay, while for music only the
    // names are kept above.
    sound.sfxSoundClips = {
        {SFX_BUTTON_1, LoadAudioClip("sfx_button_1")},
        {SFX_PICTURE_CLICK, LoadAudioClip("sfx_picture_click")},
        {SFX_SELECT_COLOR, LoadAudioClip("sfx_select_color")},
        {SFX_CONFIRM_COLOR, LoadAudioClip("sfx_confirm_color")},
        {SFX_COLOR_COMPLETED, LoadAudioClip("sfx_color_completed")},
        {SFX_LINE_COMPLETED, LoadAudioClip("sfx_line_completed")},
        {SFX_NEW_PEN, LoadAudioClip("sfx_new_pen")},
        {SFX_GAME_COMPLETE, LoadAudioClip("sfx_game_complete")},
        {SFX_POPUP_SHOW, LoadAudioClip("sfx_popup_show")},
    };
}

void CreateLongLivedObjects() {
    SceneObject::Create("APIRestClient").Add<APIRestClient>();
    SceneObject::Create("ProcessDeeplinkManager").Add<ProcessDeeplinkManager>();
    AddLongLived<SaveController>("SaveController");
    AddLongLived<PictureAssetBundleController>("PictureAssetBundleController");
    AddLongLived<GameResourceManager>("GameResourceManager").gamePenData = PenCatalogue();
    CreateSound();
    CreateLoadingOverlay();
    CreateUpdateCheck();
}

}  // namespace huevella
