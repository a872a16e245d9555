/*
 * Makes the grounds that a screen is laid on. The functions that take a parent add a child to it
 * and return the part that a caller goes on to place or restyle. Panel is the common route for
 * shaped surfaces, with SpriteOf choosing a stretchable sprite, while doodles and the ribbon are
 * drawn through Artwork.
 */
#include "app/theme/Surfaces.h"

#include "app/theme/Graphics.h"
#include "engine/runtime/Screen.h"

namespace huevella {
namespace {

struct Doodle {
    const char* sprite;
    // A share of the parent's width and height, so the doodles stay near the edges whatever the
    // screen's shape.
    Vec2 anchor;
    float size;
    float degrees;
    Color color;
};

constexpr float DOODLE_OPACITY = 0.3f;
constexpr Doodle DOODLES[] = {
    {"doodles/star", {0.09f, 0.94f}, 96, 14, Theme::ORANGE},
    {"doodles/squiggle", {0.55f, 0.965f}, 120, -8, Theme::MINT},
    {"doodles/cloud", {0.89f, 0.91f}, 128, -6, Theme::SKY},
    {"doodles/spiral", {0.06f, 0.69f}, 84, 0, Theme::VIOLET},
    {"doodles/heart", {0.94f, 0.64f}, 80, -16, Theme::PINK},
    {"doodles/flower", {0.07f, 0.38f}, 100, 10, Theme::CORAL},
    {"doodles/star", {0.93f, 0.33f}, 84, -12, Theme::VIOLET},
    {"doodles/cloud", {0.16f, 0.1f}, 116, 6, Theme::SKY},
    {"doodles/heart", {0.52f, 0.05f}, 72, 12, Theme::CORAL},
    {"doodles/flower", {0.87f, 0.11f}, 108, -14, Theme::MINT},
};

// The border is the part along each side that keeps its size, so it has to cover the rounded
// corner in the art.
Sprite Sliced(std::string_view name, float border) {
    return LoadSprite(name).WithBorders(SliceBorders::All(border));
}

}  // namespace

Sprite SpriteOf(Shape shape) {
    switch (shape) {
        case Shape::Rounded:
            return Sliced("ui/rounded", 48);
        case Shape::RoundedSmall:
            return Sliced("ui/rounded_small", 28);
        case Shape::Pill:
            return Sliced("ui/pill", 31);
        case Shape::Outline:
            return Sliced("ui/outline", 48);
        case Shape::Card:
            return Sliced("ui/card", 58);
        case Shape::DialogPanel:
            return Sliced("ui/dialog", 100);
        case Shape::Bar:
            // One border is 0, since only the shoulders are round and the opposite edge has no
            // corners to keep.
            return LoadSprite("ui/bar").WithBorders({68, 0, 68, 72});
        case Shape::Tab:
            return Sliced("ui/tab", 48);
        case Shape::PictureFrame:
            break;
    }
    return Sliced("play/frame", 84);
}

Canvas& ScreenCanvas(std::string name, int sortingOrder) {
    return Canvas::Create(std::move(name), sortingOrder);
}

UiRect& SafeArea(Canvas& canvas) {
    // Dividing by the screen's size turns pixels into shares, so the canvas's units do not matter:
    // on a screen 2400 high, a safe area from 120 to 2280 gives anchors of 0.05 and 0.95.
    const Rect safe = Screen::SafeArea();
    return canvas.Area()
        .CreateChild("SafeArea")
        .SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}

UiRect& PaperDoodles(UiRect& parent) {
    UiRect& paper = parent.CreateChild("Doodles");
    for (const Doodle& doodle : DOODLES) {
        Artwork(paper, "Doodle", doodle.sprite, doodle.color.WithAlpha(DOODLE_OPACITY))
            .Area()
            .CenterAt(doodle.anchor, {0, 0}, Vec2(doodle.size))
            .Object()
            .SetLocalAngles({0, 0, doodle.degrees});
    }
    return paper;
}

UiRect& Panel(UiRect& parent, std::string name, Color color, Shape shape) {
    return parent.CreateChild(std::move(name)).Add<UiImage>(SpriteOf(shape), color).Area();
}

UiRect& Card(UiRect& parent, std::string name) {
    return Panel(parent, std::move(name), WHITE, Shape::Card);
}

UiRect& Backdrop(UiRect& parent, Color color) {
    return parent.CreateChild("Backdrop").Add<UiImage>(color).AsHitTarget().Area();
}

UiText& Ribbon(UiRect& parent, std::string title) {
    UiRect& ribbon = Artwork(parent, "Ribbon", "ui/ribbon").Area();
    // Artwork has already given the ribbon its sprite's size, so passing that size back only moves
    // it.
    ribbon.CenterAt(Anchor::TOP, {0, -20}, ribbon.Size());
    UiText& label = Label(ribbon, "Title", std::move(title), TextLook::Title, WHITE);
    label.style.wrap = false;
    // Being shares, these anchors follow when Dialog resizes the ribbon: at a width of 680 the
    // title has 0.73 * 680 = 496 units. Dialog finds the ribbon as the label's parent, so keep the
    // label its direct child.
    label.Area().SetAnchors({0.135f, 0.24f}, {0.865f, 0.96f});
    return label;
}

}  // namespace huevella
