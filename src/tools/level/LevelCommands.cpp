/*
 * Runs a designer's commands over the lists that a level holds. The commands that visit the areas
 * first gather pointers to all of them, which fails if one is missing, so `RemoveNullConfigs` has
 * to come first in a level with gaps. The pointers do not own the areas and serve for one command
 * only.
 */
#include "tools/level/LevelCommands.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/level/ColorAreaCommands.h"
#include "tools/support/Require.h"

namespace huevella::tools::LevelCommands {
namespace {

constexpr int DECOR_SORTING_ORDER = 20;

// Throws for a missing one before a command has touched any of the others.
std::vector<ColorAreaConfig*> AreasOf(const LevelController& level) {
    std::vector<ColorAreaConfig*> areas;
    for (const auto& area : level.colorAreaConfigs) {
        // The number of areas gathered so far is also the index of the one being checked, so a
        // missing third entry is reported as "Area 2".
        areas.push_back(&Require(area, fmt::format("Area {}", areas.size())));
    }
    return areas;
}

}  // namespace

void RemoveNullConfigs(LevelController& level) {
    std::erase(level.lineSplines, nullptr);
    // What stays keeps its order but moves up: in a list of A, a gap and B, the index of B goes
    // from 2 to 1.
    std::erase(level.colorAreaConfigs, nullptr);
}

void RemoveDuplicateColorAreas(LevelController& level) {
    RemoveNullConfigs(level);
}

void SimplifyAllColorAreas(LevelController& level) {
    for (ColorAreaConfig* area : AreasOf(level)) ColorAreaCommands::SimplifyBoundaryPoints(*area);
}

void ListPointCount(LevelController& level) {
    for (const ColorAreaConfig* area : AreasOf(level)) {
        Log::Info("{}: {} points", area->Object().name, area->boundaryPoints.size());
    }
}

void CreateADecor(LevelController& level) {
    SceneObject& decor = level.Object().CreateChild("Decor");
    decor.SetPosition({0, 0, 0});
    decor.Add<SpriteRenderer>().sortingOrder = DECOR_SORTING_ORDER;
    level.decorGameObjects.emplace_back(decor);
}

}  // namespace huevella::tools::LevelCommands
