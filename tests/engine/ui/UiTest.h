#pragma once

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace huevella {

/// A canvas of 1080 x 1920 units on a screen of 540 x 960 pixels.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 MIDDLE{270, 480};

    void SetUp() override {
        EngineTest::SetUp();
        canvas = Canvas::Create("Canvas");
    }

    UiRect& Child(std::string name = {}) { return canvas->Area().CreateChild(std::move(name)); }

    /// A button that adds its object's name to `clicks`.
    Button& AddButton(UiRect& rect) {
        auto& button = rect.Add<Button>();
        button.onClick.Add(button, [this, &rect] { clicks += rect.Object().name; });
        return button;
    }

    Handle<Canvas> canvas;
    std::string clicks;
};

inline testing::AssertionResult IsBox(const Rect& box, Vec2 min, Vec2 max) {
    if (glm::distance(box.min, min) + glm::distance(box.max, max) < 0.01f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}

}  // namespace huevella
