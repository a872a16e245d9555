#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace huevella {

class UiImage;
class UiRect;

/// Acts one gesture out, over and over, for as long as it is shown.
class TutorialHand final : public Component {
public:
    enum class Motion { Tap, Hold, Scrub };

    explicit TutorialHand(Motion motion) : motion(motion) {}

    /// Its pivot is the fingertip. It moves about the middle of its parent.
    Handle<UiRect> hand;
    /// Shows under the fingertip while that is down.
    Handle<UiImage> touchMark;
    /// When set, its object keeps to the screen pixel that this gives.
    std::function<Vec2()> aim;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Pose();

    Motion motion;
    float seconds = 0;
};

}  // namespace huevella
