#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace huevella::tools {

/// The square of side 1 around the origin, facing the camera, with the whole texture on it.
std::shared_ptr<Mesh> QuadMesh();

// New objects of size 1 at the origin, each with a mesh, a renderer and a collider.

SceneObject& CreateQuad(std::string name);
SceneObject& CreateSphere(std::string name);

/// A small sphere that marks a point of the XY plane, over all that is drawn there.
SceneObject& CreateMarker(Vec2 position, std::string name = "Sphere");

}  // namespace huevella::tools
