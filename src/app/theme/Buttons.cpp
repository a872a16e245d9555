/*
 * Makes the game's buttons and the controls built from them, such as switches and paint swatches.
 * MakeButton is the base of them all: it adds the Button, its default looks and the logging of
 * clicks. RaisedButton puts a sprite chosen by tone on top of that and replaces the default looks,
 * and TextButton and IconButton then lay their content on its face. That content sits a little
 * above the middle, because the lower edge of the sprite is the button's base.
 */
#include "app/theme/Buttons.h"

#include "app/theme/Graphics.h"
#include "shell/effects/ButtonLogClick.h"

namespace huevella {
namespace {

/// How far a button's face stands above its base, and sinks when it is pressed.
constexpr float LIFT = 10;
constexpr float FACE_BORDER = 66;
constexpr float TEXT_MARGIN = 36;
// Both the icon's size and the room that the text gives up for it.
constexpr float ICON_BEFORE_TEXT = 64;
constexpr float ICON_MARGIN_SHARE = 0.23f;
constexpr float SWITCH_TRAVEL = 60;
constexpr Color FADED{1, 1, 1, 0.4f};

// What a tone decides: the sprite of the face, and the colour of the text and icon on it.
struct ToneLook {
    std::string sprite;
    Color content;
};

// Dismiss leaves the switch for the last return, which also gives every path a result. Without a
// default case, a compiler can warn when a new tone is left out.
ToneLook LookOf(ButtonTone tone) {
    switch (tone) {
        case ButtonTone::Primary:
            return {"ui/button_primary", WHITE};
        case ButtonTone::Secondary:
            return {"ui/button_secondary", Theme::PRIMARY};
        case ButtonTone::Reward:
            return {"ui/button_accent", Theme::INK};
        case ButtonTone::Confirm:
            return {"ui/button_confirm", WHITE};
        case ButtonTone::Dismiss:
            break;
    }
    return {"ui/button_danger", WHITE};
}

// The borders keep the corners in shape while the middle stretches, so one sprite serves both wide
// and square buttons.
Sprite Face(const std::string& name) {
    return LoadSprite(name).WithBorders(SliceBorders::All(FACE_BORDER));
}

Button& RaisedButton(UiRect& parent, std::string name, Vec2 size, const ToneLook& look) {
    UiRect& area = parent.CreateChild(std::move(name)).Center(size);
    area.Add<UiImage>(Face(look.sprite));
    Button& button = MakeButton(area);
    // Replaces the look from MakeButton, so a raised button sinks by LIFT in place of shrinking.
    // Each tone's sprite needs a twin with this ending, such as "ui/button_primary_pressed".
    button.pressedLook = {.sprite = Face(look.sprite + "_pressed"), .contentShift = {0, -LIFT}};
    // White would vanish on the pale face, so it darkens; the other colours fade.
    button.disabledLook = {.sprite = Face("ui/button_disabled"),
                           .contentTint = look.content == WHITE ? Theme::INK_SOFT : FADED};
    return button;
}

}  // namespace

// Reads the object's name for the click log, so the object should have its name before this call.
Button& MakeButton(UiRect& area) {
    Button& button = area.Add<Button>();
    button.pressedLook = {.scale = 0.95f};
    // A card that waits for its picture should not look broken.
    button.disabledLook = {};
    area.Add<ButtonLogClick>(area.Object().name);
    return button;
}

Button& TextButton(UiRect& parent, std::string name, std::string text, ButtonTone tone,
                   std::string_view icon) {
    const ToneLook look = LookOf(tone);
    Button& button = RaisedButton(parent, std::move(name), BUTTON_SIZE, look);
    // The bottom margin of 10 moves the text's middle up by 5, the same as the icon's, to centre
    // both on the face.
    Padding margins{.left = TEXT_MARGIN, .right = TEXT_MARGIN, .bottom = LIFT};
    if (!icon.empty()) {
        Icon(button.Area(), icon, look.content)
            .Area()
            .Pin(Anchor::LEFT, {TEXT_MARGIN + LIFT, LIFT / 2}, Vec2(ICON_BEFORE_TEXT));
        // The icon spans 46 to 110 from the left edge, and the text then begins at 120.
        margins.left += ICON_BEFORE_TEXT + 2 * LIFT;
    }
    UiText& label = Label(button.Area(), "Label", std::move(text), TextLook::Heading, look.content);
    label.style.wrap = false;
    label.Area().Fill(margins);
    return button;
}

Button& PrimaryButton(UiRect& parent, std::string name, std::string text, std::string_view icon) {
    return TextButton(parent, std::move(name), std::move(text), ButtonTone::Primary, icon);
}

Button& SecondaryButton(UiRect& parent, std::string name, std::string text, std::string_view icon) {
    return TextButton(parent, std::move(name), std::move(text), ButtonTone::Secondary, icon);
}

Button& IconButton(UiRect& parent, std::string name, std::string_view icon, ButtonTone tone) {
    const ToneLook look = LookOf(tone);
    Button& button = RaisedButton(parent, std::move(name), ICON_BUTTON_SIZE, look);
    // Anchored from 0.23 to 0.77, the icon takes 54% of the button at any size. The zero size
    // delta is needed to drop the icon's own size, and the shift of 6 lifts it onto the face.
    Icon(button.Area(), icon, look.content)
        .Area()
        .SetAnchors(Vec2(ICON_MARGIN_SHARE), Vec2(1 - ICON_MARGIN_SHARE))
        .SetSizeDelta({0, 0})
        .SetAnchoredY(LIFT / 2 + 1);
    return button;
}

Button& CloseButton(UiRect& panel, std::string name) {
    Button& button = IconButton(panel, std::move(name), "close", ButtonTone::Dismiss);
    // Centred close to the corner and not pinned inside it, so the button hangs over the panel's
    // edges.
    button.Area().CenterAt(Anchor::TOP_RIGHT, {-20, -10}, ICON_BUTTON_SIZE);
    return button;
}

UiImage& CornerMark(UiRect& parent, std::string name, std::string_view mark, float size,
                    float inset) {
    UiImage& image = Artwork(parent, std::move(name), std::string("marks/").append(mark));
    // The inset counts inward, left and down from the corner; a negative one would push the mark
    // outside.
    image.Area().Pin(Anchor::TOP_RIGHT, Vec2(-inset), Vec2(size));
    return image;
}

SwitchParts Switch(UiRect& parent, std::string name) {
    UiImage& track = Artwork(parent, std::move(name), "ui/switch_track");
    // The track is what gets pressed, so it has the full touch height.
    track.Area().SetSizeDeltaY(Theme::TOUCH_SIZE);
    UiRect& handle = Artwork(track.Area(), "Handle", "ui/switch_on").Area();
    // The handle's place and its sprite both say "on" here. Whoever turns the switch off has to
    // change the two together.
    return {MakeButton(track.Area()), handle.SetAnchoredX(SWITCH_TRAVEL)};
}

Sprite SwitchHandleSprite(bool isOn) {
    return LoadSprite(isOn ? "ui/switch_on" : "ui/switch_off");
}

SwatchParts Swatch(UiRect& parent, std::string name, float size) {
    UiRect& dish = Artwork(parent, std::move(name), "play/swatch_dish").Area().Center(Vec2(size));
    UiImage& paint = Artwork(dish, "Paint", "play/swatch");
    // A tenth on each side leaves the dish's rim visible: at the default size of 232 the paint is
    // about 186 across.
    paint.Area().Fill(size * 0.1f);
    Artwork(paint.Area(), "Gloss", "play/swatch_gloss").Area().Fill();
    return {MakeButton(dish), paint};
}

}  // namespace huevella
