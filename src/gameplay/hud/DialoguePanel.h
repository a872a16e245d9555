#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "gameplay/hud/AvatarPeopleData.h"

namespace huevella {

class UiImage;
class UiText;

/// The speech bubble in which somebody asks for the picture.
class DialoguePanel final : public Component {
public:
    Handle<UiText> desc;
    Handle<UiImage> paintingIcon;
    Handle<UiImage> avatarIcon;

    /// Fills the panel, and swings it upright from the angle that the scene gave it.
    void ShowDialogue(std::string_view description, Sprite painting,
                      const AvatarPeople& avatarPeople);

    static std::string CapitalizeFirstLetter(std::string_view input);
};

}  // namespace huevella
