#pragma once

namespace huevella {

class SceneObject;

/// A picture on a card, with its marks.
void BuildPictureCell(SceneObject& root);

/// A category's heading and "More" button over its first pictures.
void BuildCategoryCell(SceneObject& root);

}  // namespace huevella
