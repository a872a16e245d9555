#pragma once

#include "engine/scene/Component.h"

namespace huevella {

/// Writes the player's progress whenever the app loses the focus. It is older than any picture's
/// scene and so hears of the loss after it, when the open picture has been stored.
class SaveController : public Component {
public:
    void Save();

protected:
    void OnFocus(bool focused) override;
};

}  // namespace huevella
