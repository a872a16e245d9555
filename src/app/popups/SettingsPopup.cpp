/*
 * Builds the settings popup: three rows with a switch each, a row with two links, and a close
 * button. Clicks go straight to `PopupSettings` methods, passed to the helpers as member pointers.
 * The popup gets the handle of each switch and the two handle sprites, which is all it holds of a
 * switch to show its state with.
 */
#include "app/popups/PopupRoot.h"
#include "app/popups/ShellPopups.h"
#include "app/theme/Widgets.h"
#include "shell/popups/PopupSettings.h"

namespace huevella {
namespace {

constexpr float BADGE_SIZE = 120;
constexpr Vec2 LINK_SIZE{374, Theme::TOUCH_SIZE};

using Action = void (PopupSettings::*)();

/// Gives the switch's handle.
SceneObject& AddSwitch(UiRect& row, PopupSettings& popup, const std::string& name,
                       std::string_view icon, Color color, Action toggle) {
    UiRect& badge = Artwork(row, "Badge", "ui/circle", color).Area();
    Icon(badge.Pin(Anchor::LEFT, {0, 0}, Vec2(BADGE_SIZE)), icon);
    // The text starts 120 + 32 = 152 from the left, clear of the badge, and stops 260 short of the
    // right edge to leave room for the switch.
    Label(row, "Name", name, TextLook::Heading, Theme::INK, TextAlign::Left)
        .Area()
        .Fill({.left = BADGE_SIZE + 32, .right = 260});

    const SwitchParts parts = Switch(row, name + "Switch");
    // Moves the switch to the right end of the row but keeps the size that `Switch` gave it.
    parts.button.Area().Pin(Anchor::RIGHT, {0, 0}, parts.button.Area().Size());
    parts.button.onClick.Add(popup, toggle);
    return parts.handle.Object();
}

// `side` is the corner of the row that the link is pinned to, so two links can share one row.
void AddLink(UiRect& row, PopupSettings& popup, const std::string& name, Vec2 side, Action open) {
    Button& link = SecondaryButton(row, name, name);
    link.Area().Pin(side, {0, 0}, LINK_SIZE);
    link.onClick.Add(popup, open);
}

}  // namespace

void BuildPopupSettings(SceneObject& root) {
    Dialog dialog(root, "Settings");
    auto& popup = AddPopup<PopupSettings>(root, "PopupSettings", dialog);
    popup.isNotStack = true;
    popup.toggleOnSprite = SwitchHandleSprite(true);
    popup.toggleOffSprite = SwitchHandleSprite(false);

    popup.musicHandle = AddSwitch(dialog.Row(), popup, "Music", "music", Theme::BLUSH,
                                  &PopupSettings::OnMusicToggleClicked);
    popup.soundHandle = AddSwitch(dialog.Row(), popup, "Sound", "sound", Theme::BUTTER,
                                  &PopupSettings::OnSoundToggleClicked);
    popup.vibrationHandle = AddSwitch(dialog.Row(), popup, "Vibration", "vibration", Theme::MIST,
                                      &PopupSettings::OnVibrationToggleClicked);

    // The row is one gap taller than a link. As the links are pinned to its bottom corners, that
    // gap stays free above them.
    UiRect& links = dialog.Row(Theme::TOUCH_SIZE + Theme::GAP);
    AddLink(links, popup, "Privacy", Anchor::BOTTOM_LEFT, &PopupSettings::OpenURLPrivacy);
    AddLink(links, popup, "Terms", Anchor::BOTTOM_RIGHT, &PopupSettings::OpenURLTermOfUse);
    CloseButton(dialog.Panel()).onClick.Add(popup, &PopupSettings::CloseAndDestroy);
}

}  // namespace huevella
