#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace huevella {

class CanvasGroup;
class Texture;
class UiRect;
class UiText;

/// Gives the finished picture away: to the device's gallery, or to the system's share sheet.
class MediaSharing final : public Component {
public:
    Handle<UiText> notificationText;
    Handle<UiRect> toastNotify;
    Handle<CanvasGroup> toastCanvasGroup;

    /// The share image. Until there is one, saving and sharing do nothing.
    std::shared_ptr<Texture> pictureTexture;
    void SetPictureTexture(std::shared_ptr<Texture> texture) {
        pictureTexture = std::move(texture);
    }

    /// Asks for the permission if need be, and saves. A toast tells how it went.
    void RequestSaveImage();
    void SaveImage();
    void RequestShareImage() { ShareImage(); }
    void ShareImage();

    // The two toasts

    void AndroidMediaSaveFinish();
    void AndroidMediaFailSave();

protected:
    void OnStart() override;

private:
    void ShowToast(std::string text);
    Routine FadeToastInAndOut();

    /// That of the picture in this scene; Next changes the current one before the scene ends.
    std::string title;
    std::string pictureSavePath;
    RoutineHandle toast;
};

}  // namespace huevella
