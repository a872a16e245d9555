#pragma once

#include "engine/render/Material.h"

namespace huevella {

/// A shader, compiled for the current device.
class Program {
public:
    /// Throws with the compiler's complaint.
    explicit Program(const Shader& shader);
    Program(const Program&) = delete;
    ~Program();

    /// Textures among the uniforms must be on the device already.
    void Use(Vec2 targetSize, const Material::Properties& uniforms) const;

private:
    unsigned name;
    int targetSizeLocation;
    int timeLocation;
};

}  // namespace huevella
