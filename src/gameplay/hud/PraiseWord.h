#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace huevella {

class WorldText;

/// The word that floats up from the end of each traced outline.
class PraiseWord final : public Component {
public:
    Handle<WorldText> emotionTMP;
    /// The looks that it picks from.
    std::vector<TextStyle> materialPresetList;

    /// Shows a random word in a random look, rising from a point in the world.
    void Show(Vec2 position);
};

}  // namespace huevella
