#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/device/DeviceTexture.h"

namespace huevella {

class Surface;

struct BatchVertex {
    /// In pixels of the target.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    Pixel tint;
};

/// All that two runs of triangles must have in common to share a draw call.
struct DrawState {
    const Shader* shader = nullptr;
    unsigned texture = 0;
    Blend blend = Blend::Alpha;
    int stencilMark = 0;
    Material::Properties uniforms;

    /// That of sprites, text and lines.
    static DrawState Textured(const TextureRegion& region);

    bool operator==(const DrawState&) const = default;
};

/// Collects the triangles of one pass over a surface, and draws them in few calls.
class Batcher {
public:
    explicit Batcher(Surface& target);
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    Rect TargetBox() const { return targetBox; }
    /// The pixels that can be drawn on: the target's, within the clip.
    const Rect& Visible() const { return visible; }
    void SetClip(const std::optional<Rect>& pixels);

    /// Fills the whole target, and so drops all that was collected.
    void Clear(Color color);

    /// Announces triangles that lie within `bounds`. False when none of them could be seen: then
    /// they must not be added.
    [[nodiscard]] bool Begin(const DrawState& state, const Rect& bounds);

    unsigned NextIndex() const { return static_cast<unsigned>(kept->vertices.size()); }
    /// Gives the vertex's index.
    unsigned Add(const BatchVertex& vertex) {
        kept->vertices.push_back(vertex);
        return NextIndex() - 1;
    }
    void AddTriangle(unsigned a, unsigned b, unsigned c) {
        std::vector<unsigned>& indices = kept->batches[open].indices;
        indices.insert(indices.end(), {a, b, c});
    }
    /// The corners go round it.
    void AddQuad(unsigned a, unsigned b, unsigned c, unsigned d) {
        std::vector<unsigned>& indices = kept->batches[open].indices;
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// Draws it all. This ends the pass.
    void Flush();

private:
    struct Batch {
        DrawState state;
        Rect scissor;
        /// Boxes around what it draws, to tell what may be drawn before it instead of after.
        std::vector<Rect> covered;
        std::vector<unsigned> indices;

        bool Covers(const Rect& box) const;
        void Cover(const Rect& box);
    };

    /// What a pass collects. A picture can fill megabytes of it in every frame, so passes hand it
    /// on to the next one rather than have the system clear the same pages for each.
    struct Collected {
        std::vector<BatchVertex> vertices;
        /// The first `batchCount` are this pass's; the rest only lend the next pass their memory.
        std::vector<Batch> batches;
        std::size_t batchCount = 0;

        std::span<Batch> Batches() { return {batches.data(), batchCount}; }
        void Clear();
    };

    static std::vector<std::unique_ptr<Collected>>& Spares();
    std::size_t BatchFor(const DrawState& state, const Rect& bounds, const Rect& scissor);
    void Upload() const;
    void Draw(const Batch& batch, std::size_t firstIndex);

    Surface& target;
    Rect targetBox;
    Rect visible;
    std::optional<Color> clearColor;
    /// Where the stencil has been marked in this pass.
    std::optional<Rect> marked;
    std::unique_ptr<Collected> kept;
    std::size_t open = 0;
    /// Indices handed to the device since it was last told to get on with them.
    std::size_t unsubmitted = 0;
};

}  // namespace huevella
