/*
 * Fills the speech bubble with a request, its picture and its speaker, then starts the swing
 * upright.
 */
#include "gameplay/hud/DialoguePanel.h"

#include "engine/core/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace huevella {
namespace {

constexpr float SWING_SECONDS = 0.75f;

}  // namespace

void DialoguePanel::ShowDialogue(std::string_view description, Sprite painting,
                                 const AvatarPeople& avatarPeople) {
    desc->SetText(CapitalizeFirstLetter(description));
    paintingIcon->sprite = std::move(painting);
    paintingIcon->preserveAspect = true;
    avatarIcon->sprite = avatarPeople.avatar;
    RotateTo(Object(), {0, 0, 0}, SWING_SECONDS).WithEase(Ease::OutBounce);
}

std::string DialoguePanel::CapitalizeFirstLetter(std::string_view input) {
    const std::string_view first = Utf8::Prefix(input, 1);
    // The rest is cut at the byte length of the original first letter, since a letter may take
    // several bytes and its capital may differ in length.
    return Utf8::ToUpper(first).append(input.substr(first.size()));
}

}  // namespace huevella
