/*
 * Turns the finished picture's texture into a gallery entry, or into a PNG that is handed to the
 * share sheet. Saving runs from the permission through the gallery to one of two toasts, while
 * sharing goes by a file in the cache folder. Both use the title that OnStart takes from the
 * current picture, so that has to run before either.
 */
#include "gameplay/completion/MediaSharing.h"

#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "platform/media/FileNames.h"
#include "platform/media/Gallery.h"
#include "platform/media/ShareSheet.h"

namespace huevella {
namespace {

constexpr float TOAST_SECONDS = 3;
constexpr float TOAST_FADE_SECONDS = 1;

std::string Album() {
    return Application::ProductName() + " Captures/";
}

void LogShareResult(const platform::ShareAnswer& answer) {
    Log::Info("Share result: {}, selected app: {}", answer.shared ? "Shared" : "NotShared",
              answer.target);
}

}  // namespace

void MediaSharing::OnStart() {
    if (GameData::CurrentPicture) title = GameData::CurrentPicture->Title();
    // Made safe, it is the name that the gallery uses, and holds no tags for the toast to obey.
    pictureSavePath = Album() + platform::SafeFileName(title);
}

// A refused permission ends in the same toast as a failed write.
void MediaSharing::RequestSaveImage() {
    if (!pictureTexture) return;
    if (platform::Gallery::HasWritePermission() || platform::Gallery::RequestWritePermission()) {
        SaveImage();
    } else {
        AndroidMediaFailSave();
    }
}

void MediaSharing::SaveImage() {
    if (!pictureTexture) return;
    if (platform::Gallery::SaveImage(pictureTexture->Read(), Album(), title)) {
        AndroidMediaSaveFinish();
    } else {
        AndroidMediaFailSave();
    }
}

void MediaSharing::ShareImage() {
    if (!pictureTexture) return;
    const std::string name = platform::SafeFileName(Application::ProductName() + "_" + title);
    const Path file = Application::CacheFolder() / (name + ".png");
    // The share sheet gets a file and not pixels, so the PNG has to be written first. If that
    // fails, the sheet is not opened and no toast appears.
    if (!Files::Write(file, EncodePng(pictureTexture->Read()))) return;

    platform::OpenShareSheet({.file = file, .subject = title, .text = "Huevella!"},
                             {Process(), &LogShareResult});
}

void MediaSharing::AndroidMediaSaveFinish() {
    ShowToast(fmt::format("Image is saved in <color=#327ded>{}</color>", pictureSavePath));
}

void MediaSharing::AndroidMediaFailSave() {
    ShowToast("Failed to save image.");
}

void MediaSharing::ShowToast(std::string text) {
    notificationText->SetText(std::move(text));
    toastNotify->Object().SetActive(true);
    SlideYTo(*toastNotify, 0, TOAST_FADE_SECONDS);

    // An earlier toast must not take this one away before its time.
    toast.Stop();
    StopTweens(*toastCanvasGroup);
    toast = StartRoutine(FadeToastInAndOut());
}

Routine MediaSharing::FadeToastInAndOut() {
    // FadeTo does not hold the routine up, so the three seconds include the fade-in: about two at
    // full strength, then one of fading out, four in all.
    FadeTo(*toastCanvasGroup, 1, TOAST_FADE_SECONDS);
    co_await Seconds(TOAST_SECONDS);
    FadeTo(*toastCanvasGroup, 0, TOAST_FADE_SECONDS);
}

}  // namespace huevella
