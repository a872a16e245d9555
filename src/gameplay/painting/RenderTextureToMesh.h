#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace huevella {

class Camera;
class Material;
class MeshFilter;
class MeshRenderer;
class RenderTexture;

/// The quad, as large as the camera's view, that shows the paint texture over the picture.
class RenderTextureToMesh final : public Component {
public:
    std::shared_ptr<Material> material;

    /// Keeps the camera, and makes the quad for the whole screen.
    void SetMainCamera(Handle<Camera> paintCamera);
    void SetMainTexture(std::shared_ptr<RenderTexture> renderTexture);
    void SetSortingOrder(int sortingOrder);
    void SetPosition(Vec2 position);
    /// It is only worth drawing while an area is being painted.
    void SetVisible(bool visible);

    /// Makes it as large as that many screen pixels are in the world now.
    void GenerateMesh(int width, int height);
    /// Lays it exactly over a box of the world.
    void Cover(const Rect& box);

protected:
    void OnCreate() override;

private:
    void Resize(Vec2 size);

    Handle<MeshFilter> meshFilter;
    Handle<MeshRenderer> meshRenderer;
    Handle<Camera> mainCamera;
};

}  // namespace huevella
