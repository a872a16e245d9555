#pragma once

#include "engine/core/Math.h"

namespace huevella {

/// `Back` is the phone's back key, and Escape on a keyboard.
enum class Key {
    Back,
    Space,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

/// The finger and the keys, as they are for the whole of this frame.
namespace Input {

/// In screen pixels from the bottom left corner.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// True when this frame's release came from losing the focus, and so must not count as a click.
bool WasPointerCancelled();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

// The window and the driver report here. A frame takes at most one press or release of the pointer
// and of each key, so that even the quickest tap is seen held for a frame.

void ReportPointerMove(Vec2 position);
void ReportPointerButton(bool held);
void ReportKey(Key key, bool held);
/// Lets go of whatever is held.
void ReportCancel();

/// For the frame loop: takes the reports for this frame.
void BeginFrame();

}  // namespace Input
}  // namespace huevella
