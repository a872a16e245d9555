#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace huevella::tools {

/// Puts markers on the lower left and upper right corner of what its object shows.
class DebugObjectSnapper final : public Component {
public:
    void LogSpriteRendererInfo() const;
    void LogMeshRenderInfo() const;
    void LogPolylineInfo() const;
    /// For a rectangle of an overlay: where its corners lie in the play loop's world.
    void LogRectTransform() const;
};

namespace DebugObjectUtility {

/// A marker at the point's X and Y. A failure is logged and goes no further.
void CreatePoint(Vec3 position, std::string name);

}  // namespace DebugObjectUtility

class TestPopup final : public Component {
public:
    /// Opens the pen shop.
    void Test();
};

namespace Clipboard {

std::string GetSomeString();
/// Puts that text on the system's clipboard.
void CopyToClipboard();

}  // namespace Clipboard
}  // namespace huevella::tools
