#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace huevella {

class Driver;

/// Plays pictures as a person would. It looks at the scene to know what to do, but acts only
/// through the pointer. Ads that come up on the way are closed; what fails throws `StepFailed`.
class Colourist {
public:
    explicit Colourist(Driver& driver) : driver(driver) {}

    /// Opens the picture as a passed ad gate would, once the game has started up.
    void Open(int pictureId);

    /// Plays on from wherever the picture stands, until the completion screen's buttons work.
    void Finish();
    /// Plays on until the last area is confirmed and the picture is finished.
    void PlayToTheEnd();

    /// Holds until the current outline is traced.
    void TraceOutline();
    /// Traces all that are left.
    void TraceOutlines();
    /// Waits for the swatches, and picks the area's own colour or one of the decoys.
    void PickRightColor();
    void PickDecoy();
    /// Paints in one stroke until the fill is offered.
    void CoverArea();
    /// Confirms the fill, and waits until the play has moved on.
    void ConfirmArea();
    /// Waits until the completion screen's buttons work, closing the popups that come before.
    void AwaitCompletion();

    /// Waits for the condition, closing ads meanwhile.
    void AwaitPastAds(std::string_view what, const std::function<bool()>& condition);

    /// The pixel that shows a point of the picture.
    static Vec2 PixelOf(Vec2 worldPoint);

private:
    void PickSwatch(int slotsFromRightColor);

    Driver& driver;
};

}  // namespace huevella
