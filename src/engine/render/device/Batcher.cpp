/*
 * Gathers triangles for one target, merges those that share a state, and draws them all in Flush.
 * Begin drops what can't be seen and chooses the batch; the vertices and indices that follow
 * belong to it. Batches are drawn in the order they were created, so a triangle may only move to
 * an earlier one when that doesn't change the picture. The gathered vectors are borrowed from a
 * pool that outlives the batcher.
 */
#include "engine/render/device/Batcher.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"
#include "engine/render/device/Program.h"
#include "engine/render/device/Surface.h"

namespace huevella {
namespace {

// These two bound the search for an earlier batch to join.
constexpr std::size_t BATCHES_TO_LOOK_BACK = 24;
constexpr std::size_t BOXES_PER_BATCH = 32;
// The device sets up all the triangles that it is handed before it rasterises any, and holds them
// all until then. Handing a large pass over in parts lets it rasterise one while the next is set
// up, and bounds the memory that they take.
constexpr std::size_t TRIANGLES_PER_SUBMISSION = 20'000;

void SetScissor(const Rect& box) {
    const glm::ivec4 pixels(box.min, box.Size());
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor is one because colours come already multiplied by their opacity.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetStencil(Stencil stencil, int mark) {
    if (stencil == Stencil::Ignore) return glDisable(GL_STENCIL_TEST);
    const bool write = stencil == Stencil::Write;
    glEnable(GL_STENCIL_TEST);
    // Writing passes everywhere and stores the mark; matching passes where the mark is already
    // stored and changes nothing.
    glStencilFunc(write ? GL_ALWAYS : GL_EQUAL, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, write ? GL_REPLACE : GL_KEEP);
}

}  // namespace

DrawState DrawState::Textured(const TextureRegion& region) {
    static const Shader& textured = Shader::Named("Textured");
    // The region's place in the texture is left out, since it goes into the vertices. Sprites from
    // one atlas page thus have equal states and can share a batch.
    return {.shader = &textured, .texture = region.texture};
}

bool Batcher::Batch::Covers(const Rect& box) const {
    return std::ranges::any_of(covered, [&](const Rect& other) { return other.Overlaps(box); });
}

void Batcher::Batch::Cover(const Rect& box) {
    if (covered.size() < BOXES_PER_BATCH) return covered.push_back(box);
    // When the list is full, the last box grows instead. It may then cover pixels that were not
    // drawn, which can prevent a merge but doesn't hide an overlap.
    covered.back().Include(box);
}

// Passes may be nested: a camera may draw into its texture while the screen's pass is open.
std::vector<std::unique_ptr<Batcher::Collected>>& Batcher::Spares() {
    static std::vector<std::unique_ptr<Batcher::Collected>> spares;
    return spares;
}

void Batcher::Collected::Clear() {
    // Clearing a vector keeps its memory, so later frames need few new allocations.
    vertices.clear();
    for (Batch& batch : Batches()) {
        batch.covered.clear();
        batch.indices.clear();
    }
    batchCount = 0;
}

Batcher::Batcher(Surface& target) : target(target), targetBox(target.Box()), visible(targetBox) {
    if (Spares().empty()) {
        kept = std::make_unique<Collected>();
    } else {
        kept = std::move(Spares().back());
        Spares().pop_back();
    }
}

Batcher::~Batcher() {
    kept->Clear();
    Spares().push_back(std::move(kept));
}

void Batcher::SetClip(const std::optional<Rect>& pixels) {
    // Each clip starts from the whole target, so a new one replaces the last and does not narrow
    // it further.
    visible = targetBox;
    if (pixels) visible = Intersection(visible, {glm::round(pixels->min), glm::round(pixels->max)});
}

void Batcher::Clear(Color color) {
    // The device clears in Flush. All that was gathered so far would be hidden, so it is dropped,
    // and the stencil marks go with it.
    clearColor = color;
    marked.reset();
    kept->Clear();
}

bool Batcher::Begin(const DrawState& state, const Rect& bounds) {
    const Stencil stencil = state.shader->stencil;
    // Only where the stencil is marked can it match, so the rest need not even be rasterised.
    const Rect scissor =
        stencil == Stencil::Match ? Intersection(visible, marked.value_or(Rect{})) : visible;
    const Rect seen = Intersection(bounds, scissor);
    // The area check also drops boxes without width or height, such as the slices of a missing
    // border.
    if (!bounds.Overlaps(scissor) || Area(seen) == 0) return false;

    if (stencil == Stencil::Write) {
        // The marked area grows with each writer. It bounds both the later matching draws and the
        // part of the stencil that Flush clears.
        marked = marked.value_or(WholePixelsAround(seen));
        marked->Include(WholePixelsAround(seen));
    }
    open = BatchFor(state, bounds, scissor);
    kept->batches[open].Cover(seen);
    return true;
}

// Triangles may join an earlier batch as long as nothing drawn since then touches their pixels.
std::size_t Batcher::BatchFor(const DrawState& state, const Rect& bounds, const Rect& scissor) {
    const Rect seen = Intersection(bounds, scissor);
    const std::span<Batch> batches = kept->Batches();
    // With 30 batches the search runs from 29 down to 6; with 10 it reaches 0.
    const std::size_t stop = batches.size() - std::min(batches.size(), BATCHES_TO_LOOK_BACK);
    std::size_t earliest = batches.size();
    for (std::size_t i = batches.size(); i-- > stop;) {
        const Batch& batch = batches[i];
        // The scissors may differ as long as they cut these bounds alike. This test comes before
        // the overlap test because joining a batch that covers the same pixels keeps the order:
        // the new triangles go after those already in it.
        if (batch.state == state && Intersection(bounds, batch.scissor) == seen) earliest = i;
        // Going further back would put the triangles beneath this batch, which they should cover.
        if (batch.Covers(seen)) break;
    }
    if (earliest < batches.size()) return earliest;

    // Batches left from an earlier pass are used again, with the memory of their vectors.
    if (kept->batchCount == kept->batches.size()) kept->batches.emplace_back();
    Batch& added = kept->batches[kept->batchCount++];
    added.state = state;
    added.scissor = scissor;
    // Without a match this is still the old count, which is the index of the batch just added.
    return earliest;
}

// The clears must come before the draws, and the upload before the first of them. The batches are
// not emptied here, so a second call would draw them again.
void Batcher::Flush() {
    target.Bind();
    if (clearColor) target.Clear(*clearColor);
    if (marked) {
        SetScissor(*marked);
        // glClear obeys the scissor, so just the marked part is cleared.
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    Upload();
    std::size_t firstIndex = 0;
    unsubmitted = 0;
    for (const Batch& batch : kept->Batches()) {
        Draw(batch, firstIndex);
        firstIndex += batch.indices.size();
    }
}

// The batches' indices go one after the other.
void Batcher::Upload() const {
    const std::vector<BatchVertex>& vertices = kept->vertices;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(BatchVertex)},
                 vertices.data(), GL_STREAM_DRAW);
    const auto bytesOf = [](std::size_t indices) {
        return static_cast<GLsizeiptr>(indices * sizeof(unsigned));
    };
    std::size_t indexCount = 0;
    for (const Batch& batch : kept->Batches()) indexCount += batch.indices.size();
    // Null reserves the space without filling it; each batch then copies its indices into its own
    // part. Flush adds up `firstIndex` in the same order, and the two must agree.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytesOf(indexCount), nullptr, GL_STREAM_DRAW);
    std::size_t firstIndex = 0;
    for (const Batch& batch : kept->Batches()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, bytesOf(firstIndex), bytesOf(batch.indices.size()),
                        batch.indices.data());
        firstIndex += batch.indices.size();
    }
}

void Batcher::Draw(const Batch& batch, std::size_t firstIndex) {
    const DrawState& state = batch.state;
    Device& device = *Device::Current;
    device.ProgramOf(*state.shader).Use(targetBox.Size(), state.uniforms);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    SetScissor(batch.scissor);
    SetBlend(state.blend);
    SetStencil(state.shader->stencil, state.stencilMark);
    for (std::size_t at = 0; at < batch.indices.size();) {
        // The limit is 60,000 indices, counted across batches. If 15,000 are waiting, a batch of
        // 75,000 is drawn as 45,000, then a flush, then 30,000. Both the limit and the counts are
        // multiples of three, so no triangle is split.
        const std::size_t part =
            std::min(batch.indices.size() - at, 3 * TRIANGLES_PER_SUBMISSION - unsubmitted);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((firstIndex + at) * sizeof(unsigned)));
        ++device.drawCallsSoFar;
        at += part;
        unsubmitted += part;
        if (unsubmitted == 3 * TRIANGLES_PER_SUBMISSION) {
            glFlush();
            unsubmitted = 0;
        }
    }

    // These boxes were cut to the scissor in Begin, so they don't reach outside what could be
    // drawn.
    for (const Rect& box : batch.covered) target.NoteDrawn(box);
}

}  // namespace huevella
