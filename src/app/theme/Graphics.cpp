/*
 * Makes the texts and images that screens are assembled from, each as a new child of the given
 * parent. Texts take their style from StyleOf. Pictures go through Artwork, which centres the
 * sprite at its own size; Icon and Spinner then set a size of their own. The progress bar is built
 * from two panels instead.
 */
#include "app/theme/Graphics.h"

#include "app/theme/Surfaces.h"
#include "shell/effects/AutoRotationObject.h"

namespace huevella {
namespace {

// A text may shrink to this share of its size before it ends in an ellipsis: a title of 68 goes
// down to 44.2.
constexpr float LEAST_TEXT_SHARE = 0.65f;
constexpr float SPINNER_DEGREES_PER_SECOND = 240;
constexpr float PROGRESS_RIM = 6;

TextStyle Lettering(float size, Color color) {
    return {.size = size, .color = color, .minSize = size * LEAST_TEXT_SHARE, .ellipsis = true};
}

}  // namespace

TextStyle StyleOf(TextLook look) {
    switch (look) {
        case TextLook::Display:
            return Lettering(Theme::TEXT_DISPLAY, Theme::PRIMARY);
        case TextLook::Title:
            return Lettering(Theme::TEXT_TITLE, Theme::INK);
        case TextLook::Heading:
            return Lettering(Theme::TEXT_HEADING, Theme::INK);
        case TextLook::Body:
            return Lettering(Theme::TEXT_BODY, Theme::INK_SOFT);
        case TextLook::Caption:
            break;
    }
    return Lettering(Theme::TEXT_CAPTION, Theme::INK_SOFT);
}

UiText& Label(UiRect& parent, std::string name, std::string text, TextLook look) {
    return parent.CreateChild(std::move(name)).Add<UiText>(std::move(text), StyleOf(look));
}

UiText& Label(UiRect& parent, std::string name, std::string text, TextLook look, Color color,
              TextAlign align) {
    UiText& label = Label(parent, std::move(name), std::move(text), look);
    // Changed after the label is made, so that its size and shrinking still follow the look.
    label.style.color = color;
    label.style.align = align;
    return label;
}

UiImage& Artwork(UiRect& parent, std::string name, std::string_view sprite, Color tint) {
    const Sprite art = LoadSprite(sprite);
    UiRect& area = parent.CreateChild(std::move(name)).Center(art.Size());
    return area.Add<UiImage>(art, tint).KeepAspect();
}

UiImage& ImageSlot(UiRect& parent, std::string name) {
    return parent.CreateChild(std::move(name)).Add<UiImage>().KeepAspect();
}

UiImage& Icon(UiRect& parent, std::string_view icon, Color color, float size) {
    UiImage& image = Artwork(parent, "Icon", std::string("icons/").append(icon), color);
    // A square box replaces the sprite's size. Artwork has set KeepAspect, so an oblong icon is
    // not distorted.
    image.Area().Center(Vec2(size));
    return image;
}

UiRect& Spinner(UiRect& parent, std::string name, float size) {
    UiRect& spinner = Artwork(parent, std::move(name), "ui/spinner").Area().Center(Vec2(size));
    spinner.Add<AutoRotationObject>().angularSpeed = SPINNER_DEGREES_PER_SECOND;
    return spinner;
}

UiImage& ProgressBar(UiRect& parent, std::string name, Color color) {
    UiRect& track = Panel(parent, "Track", Theme::PAPER_SHADE, Shape::Pill);
    // The name goes to the bar, not to the track, which stays visible as a rim of 6 units around
    // it.
    UiRect& bar = Panel(track, std::move(name), color, Shape::Pill).Fill(PROGRESS_RIM);
    return bar.Object().Get<UiImage>().Filled(FillDirection::FromLeft, 0);
}

}  // namespace huevella
