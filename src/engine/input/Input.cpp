/*
 * Turns a stream of input reports into a state that holds still for a whole frame. The reporting
 * functions only queue; `BeginFrame` clears the last frame's changes and applies reports until one
 * has to wait, and the queries read the result. A waiting report holds back all those behind it,
 * so their order is kept across the pointer and the keys.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>

namespace huevella::Input {
namespace {

struct Switch {
    bool held = false;
    bool changed = false;

    /// False when this must wait, because it has already changed in this frame.
    bool TrySet(bool value) {
        // A repeat of the present state is used up without counting as a change.
        if (value == held) return true;
        if (changed) return false;
        held = value;
        changed = true;
        return true;
    }
};

struct Report {
    enum class Kind { Move, Button, Key, Cancel } kind;
    Vec2 position{};
    Key key{};
    bool held = false;
};

std::deque<Report> reports;
Vec2 pointerPosition{};
Switch pointer;
bool pointerCancelled = false;
// Sized by the last key, so `Z` must stay at the end of `Key`.
std::array<Switch, static_cast<int>(Key::Z) + 1> keys;

Switch& SwitchOf(Key key) {
    return keys[static_cast<int>(key)];
}

// Returns false to leave the report at the head of the queue. When a press and release arrive
// together, the press is applied now and the release in the next frame.
bool TryApply(const Report& report) {
    switch (report.kind) {
        case Report::Kind::Move:
            // A press or release must be seen where it happened.
            if (!pointer.changed) pointerPosition = report.position;
            return !pointer.changed;
        case Report::Kind::Button:
            return pointer.TrySet(report.held);
        case Report::Kind::Key:
            return SwitchOf(report.key).TrySet(report.held);
        case Report::Kind::Cancel:
            if (pointer.changed) return false;
            // Must come before the release below, which clears `held`. With nothing held there is
            // no release to mark.
            pointerCancelled = pointer.held;
            // This clears `changed` too, so keys let go by a cancel don't show as released.
            keys = {};
            return pointer.TrySet(false);
    }
    return true;
}

}  // namespace

Vec2 PointerPosition() {
    return pointerPosition;
}
bool IsPointerHeld() {
    return pointer.held;
}
bool WasPointerPressed() {
    return pointer.changed && pointer.held;
}
bool WasPointerReleased() {
    return pointer.changed && !pointer.held;
}
bool WasPointerCancelled() {
    return pointerCancelled;
}

bool IsKeyHeld(Key key) {
    return SwitchOf(key).held;
}
bool WasKeyPressed(Key key) {
    return SwitchOf(key).changed && IsKeyHeld(key);
}
bool WasKeyReleased(Key key) {
    return SwitchOf(key).changed && !IsKeyHeld(key);
}

void ReportPointerMove(Vec2 position) {
    reports.push_back({.kind = Report::Kind::Move, .position = position});
}

void ReportPointerButton(bool held) {
    reports.push_back({.kind = Report::Kind::Button, .held = held});
}

void ReportKey(Key key, bool held) {
    reports.push_back({.kind = Report::Kind::Key, .key = key, .held = held});
}

void ReportCancel() {
    reports.push_back({.kind = Report::Kind::Cancel});
}

void BeginFrame() {
    pointer.changed = false;
    pointerCancelled = false;
    for (Switch& key : keys) key.changed = false;
    while (!reports.empty() && TryApply(reports.front())) reports.pop_front();
}

}  // namespace huevella::Input
