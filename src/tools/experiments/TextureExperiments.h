#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

// Experiments with render textures.
namespace huevella::tools {

/// Makes a large square when it starts, and draws nothing.
class TestGraphicRT final : public Component {
public:
    std::shared_ptr<Material> standardBrushMaterial;
    std::shared_ptr<RenderTexture> renderTexture;
    std::shared_ptr<Mesh> squareMesh;

protected:
    void OnStart() override;
};

/// Gets all ready for drawing into a texture when it starts, and draws nothing.
class TestGraphic final : public Component {
public:
    /// These two are made at the start, unless they are set.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<RenderTexture> renderTexture;
    std::shared_ptr<Material> randomMaterial;
    int numTriangles = 3;
    Handle<Camera> camera;
    /// For `Immediate::DrawMesh`: the unit square stands for the whole texture.
    Mat4 projection{1};

protected:
    void OnStart() override;
    void OnDestroy() override { renderTexture.reset(); }
};

/// Shows a `TestGraphic`'s texture on a quad, and wipes it when it goes.
class ApplyRenderTextureToMeshFilter final : public Component {
public:
    std::shared_ptr<Material> material;
    Handle<TestGraphic> testGraphic;
    Handle<MeshFilter> meshFilter;
    Handle<MeshRenderer> meshRenderer;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// Draws the unit square over the scene for every camera, one of which it makes to fill a texture.
class DrawMeshToRenderTexture final : public Drawable {
public:
    DrawMeshToRenderTexture();

    std::shared_ptr<Material> customMaterial;
    std::shared_ptr<RenderTexture> renderTexture;
    /// These two are made at the start.
    std::shared_ptr<Mesh> mesh;
    Handle<Camera> renderCamera;

    bool IsSeenBy(const Camera& /*camera*/) const override { return mesh != nullptr; }
    void Draw(Painter& painter) override;

protected:
    void OnStart() override;
    void OnAfterUpdate() override;
};

}  // namespace huevella::tools
