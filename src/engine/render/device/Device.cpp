#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

#include "engine/render/device/Atlas.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Program.h"
#include "engine/render/device/SpareTextures.h"
#include "engine/render/device/Surface.h"

namespace huevella {

Device::Device(Vec2i screenSize) {
    Current = this;
    glDisable(GL_DITHER);
    DescribeVertices();
    screen = std::make_unique<Surface>(screenSize, 1);
    atlas = std::make_unique<Atlas>();
    spares = std::make_unique<SpareTextures>();
}

Device::~Device() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

const Program& Device::ProgramOf(const Shader& shader) {
    auto& program = programs[&shader];
    if (!program) program = std::make_unique<Program>(shader);
    return *program;
}

// The driver makes the program that resolves a multisampled surface at its first use, which takes
// it tens of milliseconds. It makes one for sides that are powers of two and one for the rest, and
// surfaces have the rest.
void Device::PrepareAhead() {
    Surface multisampled({3, 3}, 4);
    multisampled.NoteDrawn({{0, 0}, {3, 3}});
    multisampled.Resolved();
    screen->Bind();
}

// There is one vertex format and one pair of buffers, so they stay bound for good.
void Device::DescribeVertices() {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    const auto describe = [](GLuint location, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(BatchVertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    describe(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, tint));
}

}  // namespace huevella
