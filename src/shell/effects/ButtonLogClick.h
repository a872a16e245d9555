#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace huevella {

/// Reports the clicks of the button on its object to analytics.
class ButtonLogClick : public Component {
public:
    explicit ButtonLogClick(std::string nameBtn = {}, std::string nameScreen = {})
        : nameBtn(std::move(nameBtn)), nameScreen(std::move(nameScreen)) {}

    std::string nameBtn;
    /// Left empty, it becomes the screen of the first click.
    std::string nameScreen;

    void LogButton();

protected:
    void OnStart() override;
};

}  // namespace huevella
