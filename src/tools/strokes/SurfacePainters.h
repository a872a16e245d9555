#pragma once

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

// Prototypes that draw where a ray through the pointer hits a collider.
namespace huevella::tools {

/// Shows a disc for the one frame in which a press hits the target.
class DrawCircleOnMesh final : public Component {
public:
    /// Red, unless it is set before the start.
    std::shared_ptr<Material> drawMaterial;
    Handle<MeshRenderer> targetMeshRenderer;
    float circleRadius = 0.5f;
    int circleSegments = 32;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// The origin stands for a miss.
    Vec3 HitOnTarget() const;

    std::shared_ptr<Mesh> circleMesh;
};

/// While the pointer is held on a mesh with its material, tells the material the texture position.
class PainterScript final : public Component {
public:
    std::shared_ptr<Material> paintableMaterial;
    /// These two have no effect.
    std::shared_ptr<Texture> brushTexture;
    float brushSize = 0.1f;

protected:
    void OnUpdate() override;
};

/// At a press on its own object, tells the material where to stamp its texture.
class TESTDrawOnMesh final : public Component {
public:
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> drawTexture;
    float drawSize = 0.1f;

protected:
    void OnUpdate() override;
};

}  // namespace huevella::tools
