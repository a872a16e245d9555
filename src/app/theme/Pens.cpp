#include "app/theme/Pens.h"

#include <fmt/format.h>

namespace huevella {
namespace {

struct PenDesign {
    const char* name;
    const char* sprite;
    int requiredPictures;
};

constexpr PenDesign DESIGNS[] = {
    {"Pencil", "pencil", 0},    {"Crayon", "crayon", 1}, {"Marker", "marker", 5},
    {"Brush", "brush", 10},     {"Quill", "quill", 15},  {"Rocket", "rocket", 20},
    {"Magic wand", "wand", 25},
};

/// All layers are drawn on the same 640 x 160 sheet, with the point at (10, 80).
constexpr Vec2 POINT{10.0f / 640, 0.5f};
constexpr float PEN_SCALE = 1.05f;
/// The shadow leaves the point at an angle, as if the pen's far end were raised.
constexpr float SHADOW_DEGREES = 11;

PenData MakePen(int id, const PenDesign& design) {
    const auto layer = [&](const char* part) {
        return LoadSprite(fmt::format("pens/{}_{}", design.sprite, part)).WithPivot(POINT);
    };
    return {.penID = id,
            .penName = design.name,
            .requirePicturesToUnlock = design.requiredPictures,
            .penSprite = LoadSprite(fmt::format("pens/{}", design.sprite)),
            .penTipSprite = layer("tip"),
            .penColorSprite = layer("color"),
            .penShellSprite = layer("shell"),
            .penShadowSprite = layer("shadow"),
            .penScale = Vec3(PEN_SCALE),
            .shadowLocalRotation = {0, 0, SHADOW_DEGREES}};
}

}  // namespace

GamePenData PenCatalogue() {
    GamePenData catalogue;
    for (int id = 0; id < std::ssize(DESIGNS); ++id) {
        catalogue.penDataDict[id] = MakePen(id, DESIGNS[id]);
    }
    return catalogue;
}

}  // namespace huevella
