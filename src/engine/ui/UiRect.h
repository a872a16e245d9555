#pragma once

#include <array>
#include <string>

#include "engine/scene/SceneObject.h"

namespace huevella {

/// Points of a rectangle, as shares of its width and height.
namespace Anchor {
constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// Room left free along the four sides of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The rectangle of a UI object, placed within its parent's. Lengths are canvas units, Y runs up,
/// and what is read is always up to date.
///
/// The two anchors mark a box in the parent. The rectangle is that box grown by the size delta, and
/// its pivot, which is the object's origin, lies the anchored position away from the same point of
/// the box. All setters can be chained:
///
///     UiRect& bar = canvas.Area().CreateChild("TopBar").AlongTop(200);
///     bar.CreateChild("Logo").Pin(Anchor::LEFT, {40, 0}, {300, 90}).Add<UiImage>(logo);
class UiRect final : public Component, public Placement {
public:
    /// The object's rectangle. One that has none is given one, which fills its parent.
    static UiRect& Of(SceneObject& object);

    /// A new last child that fills this rectangle.
    UiRect& CreateChild(std::string name = {});

    /// Adds a component to the same object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    // Whole placements. Each sets the anchors, the pivot, the position and the size.

    /// Covers the parent, but for a margin.
    UiRect& Fill(float margin = 0);
    UiRect& Fill(const Padding& margins);
    /// A fixed size, with its own point `anchor` lying `offset` away from the parent's.
    UiRect& Pin(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same, but it is the middle that lies there, so that it scales and turns about that.
    UiRect& CenterAt(Vec2 anchor, Vec2 offset, Vec2 size);
    UiRect& Center(Vec2 size, Vec2 offset = {0, 0});
    /// A strip across the parent, `gap` away from that edge and `sideMargin` from the two sides.
    UiRect& AlongTop(float height, float gap = 0, float sideMargin = 0);
    UiRect& AlongBottom(float height, float gap = 0, float sideMargin = 0);

    // The single values

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    UiRect& SetAnchors(Vec2 min, Vec2 max);

    /// Moves the pivot and leaves the rectangle where it is.
    UiRect& SetPivot(Vec2 value);

    Vec2 AnchoredPosition() const { return anchoredPosition; }
    UiRect& SetAnchoredPosition(Vec2 value);
    UiRect& SetAnchoredX(float x) { return SetAnchoredPosition({x, anchoredPosition.y}); }
    UiRect& SetAnchoredY(float y) { return SetAnchoredPosition({anchoredPosition.x, y}); }

    UiRect& SetSizeDelta(Vec2 value);
    UiRect& SetSizeDeltaX(float x) { return SetSizeDelta({x, sizeDelta.y}); }
    UiRect& SetSizeDeltaY(float y) { return SetSizeDelta({sizeDelta.x, y}); }

    /// From the lower left anchor to the lower left corner. Setting it leaves the other corner.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    UiRect& SetOffsetMin(Vec2 value) { return SetOffsets(value, OffsetMax()); }
    UiRect& SetOffsetMinY(float y) { return SetOffsetMin({OffsetMin().x, y}); }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    UiRect& SetOffsetMax(Vec2 value) { return SetOffsets(OffsetMin(), value); }
    UiRect& SetOffsetMaxY(float y) { return SetOffsetMax({OffsetMax().x, y}); }
    UiRect& SetOffsets(Vec2 min, Vec2 max);

    // The outcome

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// In the object's own space.
    Rect LocalBox() const { return Rect::FromSize(-pivot * Size(), Size()); }
    /// Bottom left, top left, top right, bottom right. On an overlay canvas they are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Rect WorldBox() const;
    /// In screen pixels, whichever way its canvas is drawn.
    Rect ScreenBox() const;

    Vec2 LocalXY() const override;
    void SetLocalXY(Vec2 position) override;
    void OnPlacementChanged() override { parentBoxKnown = false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    UiRect& Place(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 position, Vec2 delta);
    const Rect& ParentBox() const;
    Vec2 AnchorPoint() const;

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{0, 0};

    mutable Rect parentBox;
    mutable bool parentBoxKnown = false;
};

}  // namespace huevella
