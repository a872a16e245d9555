#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

class Batcher;
class Material;
class Mesh;
class Texture;
struct Sprite;
struct Stroke;
struct TextLayout;

/// A texture from its bottom left to its top right corner.
inline const Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

/// What a `Drawable` draws with. Later strokes cover earlier ones. What can't be seen is dropped,
/// and sprites, text and lines share draw calls, so callers need not care about either.
class Painter {
public:
    /// `worldToClip` takes the view to the square from -1 to 1.
    Painter(Batcher& batcher, const Mat4& worldToClip);

    /// The space in which positions and sizes are given from now on.
    void SetTransform(const Mat4& localToWorld);
    /// Nothing is drawn outside this box of the world (for an overlay: of the screen).
    void SetClip(const std::optional<Rect>& worldBox);

    /// False when all of the box is outside the view or the clip.
    bool CanSee(const Rect& box) const;
    /// How many pixels a unit of the present transform covers.
    float PixelsPerUnit() const;

    void FillRect(const Rect& box, Color color);
    /// Stretches the part `uv` of the texture over the box.
    void DrawTexture(const Texture& texture, const Rect& box, Color tint = WHITE,
                     const Rect& uv = WHOLE_TEXTURE);
    /// Stretches the sprite's middle and keeps its borders, a unit wide for each of their pixels.
    /// Borders that don't fit the box shrink together.
    void DrawSliced(const Sprite& sprite, const Rect& box, Color tint = WHITE);

    /// Puts the bottom left corner of the layout's box at `corner`.
    void DrawText(const TextLayout& layout, Vec2 corner, Color tint = WHITE);
    void DrawStroke(const Stroke& stroke);
    void DrawMesh(const Mesh& mesh, const Material& material, bool invertCulling = false);

private:
    Vec2 ToPixels(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Rect ToPixels(const Rect& box) const;
    void AddQuad(const Rect& box, const struct TextureRegion& region, Color tint);

    Batcher& batcher;
    Mat4 worldToPixels;
    Vec2 xAxis{}, yAxis{}, zAxis{}, origin{};
};

}  // namespace huevella
