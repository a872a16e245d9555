#pragma once

#include <gmock/gmock.h>

#include "data/bundles/LevelDescription.h"
#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "driver/Colourist.h"
#include "driver/JourneyTest.h"
#include "engine/image/Bitmap.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"
#include "gameplay/play/UndoController.h"

namespace huevella {

/// Plays small levels of its own in the real app, past the tutorial and without interstitials.
class PlayTest : public JourneyTest {
protected:
    static constexpr int PICTURE_ID = 13563;
    static constexpr Pixel RIGHT_COLOR{255, 0, 0, 255};
    /// Both decoys have this colour.
    static constexpr Pixel DECOY_COLOR{0, 0, 255, 255};
    static constexpr Pixel UNPAINTED{255, 255, 255, 255};
    static inline const Rect LEFT_BOX{{-5, -2}, {-1, 2}};
    static inline const Rect RIGHT_BOX{{1, -2}, {5, 2}};

    /// An area for each box, and no outlines.
    static LevelDescription Gallery(const std::vector<Rect>& boxes = {LEFT_BOX, RIGHT_BOX});
    /// An outline and an area for each box.
    static LevelDescription Outlined(const std::vector<Rect>& boxes = {LEFT_BOX, RIGHT_BOX});

    void SetUp() override;
    /// Enters the gameplay scene with that level as the picture's.
    void Play(const LevelDescription& level);

    Colourist Player() { return Colourist(*driver); }
    static GameplayController& Game() { return *GameplayController::Instance; }
    static GameplayUIController& Hud() { return *GameplayUIController::Instance; }
    static Vec2 Tip() { return Game().penController->PenPosition(); }
    static Vec2 Middle() { return Screen::Size() / 2.0f; }
    static const std::vector<Step>& Steps() { return Game().undoController->Steps(); }
    static bool Shows(std::string_view objectName);

    /// Puts the finger down and moves it by that much of the picture. It stays down.
    void BeginStroke(Vec2 units);
    /// What the screen shows at a point of the picture.
    Pixel SeenAt(Vec2 worldPoint);
    /// The stored snapshot's pixel at those shares of its width and height.
    static Pixel SnapshotAt(Vec2 share);
};

}  // namespace huevella
