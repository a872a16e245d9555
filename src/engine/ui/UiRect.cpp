/*
 * Works out a rectangle from anchors in its parent's box, a pivot, a position and a size delta.
 * The setters all end in Place, which stores the five values and invalidates the placement only if
 * one has changed. The readers start from ParentBox, which is cached, and give the size and the
 * local position; the world and screen boxes follow from the corners. The object holds a pointer
 * to its rectangle as its placement, set on creation and cleared on removal.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"

namespace huevella {

UiRect& UiRect::Of(SceneObject& object) {
    if (auto* found = object.Find<UiRect>()) return *found;
    auto& rect = object.Add<UiRect>();
    // Screens are measured while they are built, long before `OnCreate`.
    object.SetPlacement(&rect);
    return rect;
}

void UiRect::OnCreate() {
    Object().SetPlacement(this);
}

void UiRect::OnDestroy() {
    // When only this component goes, the object lives on and must not keep a pointer to it.
    if (!Object().IsBeingDestroyed()) Object().SetPlacement(nullptr);
}

UiRect& UiRect::CreateChild(std::string name) {
    return Of(Object().CreateChild(std::move(name)));
}

UiRect& UiRect::Fill(float margin) {
    return Fill({margin, margin, margin, margin});
}

UiRect& UiRect::Fill(const Padding& margins) {
    // The anchors must be in place first, as SetOffsets keeps them. A margin of 10 all round ends
    // as a size delta of -20 and a position of 0.
    return Place({0, 0}, {1, 1}, Anchor::CENTER, {0, 0}, {0, 0})
        .SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

UiRect& UiRect::Pin(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Place(anchor, anchor, anchor, offset, size);
}

UiRect& UiRect::CenterAt(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Place(anchor, anchor, Anchor::CENTER, offset, size);
}

UiRect& UiRect::Center(Vec2 size, Vec2 offset) {
    return Pin(Anchor::CENTER, offset, size);
}

UiRect& UiRect::AlongTop(float height, float gap, float sideMargin) {
    // The width stretches with the parent, so the delta is negative: a side margin of 10 makes it
    // 20 narrower.
    return Place({0, 1}, {1, 1}, Anchor::TOP, {0, -gap}, {-2 * sideMargin, height});
}

UiRect& UiRect::AlongBottom(float height, float gap, float sideMargin) {
    return Place({0, 0}, {1, 0}, Anchor::BOTTOM, {0, gap}, {-2 * sideMargin, height});
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    return Place(min, max, pivot, anchoredPosition, sizeDelta);
}

UiRect& UiRect::SetPivot(Vec2 value) {
    // The position is worked out anew for the new pivot, so that the rectangle itself stays where
    // it is.
    return Place(anchorMin, anchorMax, value, OffsetMin() + sizeDelta * value, sizeDelta);
}

UiRect& UiRect::SetAnchoredPosition(Vec2 value) {
    return Place(anchorMin, anchorMax, pivot, value, sizeDelta);
}

UiRect& UiRect::SetSizeDelta(Vec2 value) {
    return Place(anchorMin, anchorMax, pivot, anchoredPosition, value);
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Turns two corners into position and size: offsets of 10 and 110 with a pivot of 0.5 give 60
    // and 100.
    return Place(anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min);
}

UiRect& UiRect::Place(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 position, Vec2 delta) {
    const auto values = std::tie(min, max, newPivot, position, delta);
    // A tuple of references, so the assignment below writes all five fields.
    auto own = std::tie(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    // Layouts place their children in every frame, and mostly where they already are.
    if (own == values) return *this;
    own = values;
    Object().InvalidatePlacement();
    return *this;
}

const Rect& UiRect::ParentBox() const {
    if (!parentBoxKnown) {
        const SceneObject* parent = Object().Parent();
        const UiRect* parentRect = parent ? parent->Find<UiRect>() : nullptr;
        // Without a rectangle on the direct parent, a default box stands in; ancestors further up
        // are not searched.
        parentBox = parentRect ? parentRect->LocalBox() : Rect{};
        parentBoxKnown = true;
    }
    return parentBox;
}

Vec2 UiRect::Size() const {
    // In a parent 400 wide, anchors 0 and 1 with a delta of -20 give 380. Where both anchors are
    // equal, the delta is the size.
    return ParentBox().Size() * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 UiRect::AnchorPoint() const {
    // The pivot chooses the point between the anchors: with anchors 0 and 1 and a pivot of 0.5, it
    // is the parent's middle.
    return ParentBox().min + ParentBox().Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Vec2 UiRect::LocalXY() const {
    return AnchorPoint() + anchoredPosition;
}

void UiRect::SetLocalXY(Vec2 position) {
    // The reverse of LocalXY, so that it reads back the same position.
    SetAnchoredPosition(position - AnchorPoint());
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect box = LocalBox();
    const auto corner = [this](float x, float y) { return Object().ToWorld({x, y, 0}); };
    return {corner(box.min.x, box.min.y), corner(box.min.x, box.max.y),
            corner(box.max.x, box.max.y), corner(box.max.x, box.min.y)};
}

Rect UiRect::WorldBox() const {
    const auto corners = WorldCorners();
    // Starts at a real corner, as a box begun elsewhere would take in that point too.
    Rect box = Rect::At(corners[0]);
    for (const Vec3& corner : corners) box.Include(Vec2(corner));
    return box;
}

Rect UiRect::ScreenBox() const {
    const auto* canvas = Object().FindAbove<Canvas>();
    // Without a canvas above there is no way to the screen, and the result stays in world units.
    if (!canvas) return WorldBox();

    const auto corners = WorldCorners();
    Rect box = Rect::At(canvas->WorldToScreen(corners[0]));
    for (const Vec3& corner : corners) box.Include(canvas->WorldToScreen(corner));
    return box;
}

}  // namespace huevella
