#pragma once

#include <map>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace huevella {

class Atlas;
class Program;
class Surface;
class SpareTextures;
struct Shader;

/// All that lives in the OpenGL context. The window makes it once the context is current.
///
/// Textures can outlive a device, or be older than it. So whatever holds a name of the context also
/// holds a handle to its device, and knows the name is void when that reads as empty.
class Device : public Owner {
public:
    explicit Device(Vec2i screenSize);
    ~Device() override;

    /// Empty without a window.
    static inline Handle<Device> Current;

    Surface& ScreenSurface() { return *screen; }
    Atlas& GetAtlas() { return *atlas; }
    SpareTextures& Spares() { return *spares; }
    /// Compiles it the first time.
    const Program& ProgramOf(const Shader& shader);
    /// Has the driver make ahead of need what it would otherwise make in the middle of a picture.
    void PrepareAhead();

    int drawCallsSoFar = 0;
    int drawCallsOfLastFrame = 0;
    long framesDrawn = 0;

private:
    void DescribeVertices();

    unsigned vertexArray = 0;
    unsigned buffers[2] = {};
    std::unique_ptr<Surface> screen;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<SpareTextures> spares;
    std::map<const Shader*, std::unique_ptr<Program>> programs;
};

}  // namespace huevella
