#pragma once

#include "engine/scene/Component.h"

namespace huevella {

class Button;

/// Decides whether the finger is holding the picture, as one that came down on a button is not.
class TouchController final : public Component {
public:
    Handle<Button> undoBtn;
    Handle<Button> confirmColorBtn;

    bool IsHolding() const { return isHolding; }

    /// True when the press belongs to a button. A refused press stays refused until it ends.
    bool IsPointerOverUndoButton() const;
    /// True over any UI, and anywhere while that button is the selected one.
    bool IsPointerOverUndoButton_Hard() const;
    bool IsPointerOverConfirmColorButton_Hard() const;

protected:
    void OnUpdate() override;

private:
    bool isHolding = false;
    bool isMouseUp = true;
};

}  // namespace huevella
