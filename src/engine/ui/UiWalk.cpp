/*
 * Walks the object tree below a canvas, parents before children, to visit the running elements or
 * to let them arrange themselves. A visit carries a context that gathers what the elements along
 * the way put into it.
 */
#include "engine/ui/UiWalk.h"

#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"

namespace huevella {
namespace {

// Both loops go by index, since arranging may add components and children.

template <class Visit>
void ForEachElement(const SceneObject& object, const Visit& visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* element = dynamic_cast<UiElement*>(object.Components()[i].get());
        if (element && element->IsRunning()) visit(*element);
    }
}

template <class Visit>
void ForEachChild(const SceneObject& object, const Visit& visit) {
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        const SceneObject& child = *object.Children()[i];
        if (child.IsActiveInScene() && !child.Find<Canvas>()) visit(child);
    }
}

// The context is taken by value, so what one branch changes never reaches its siblings.
void Walk(const SceneObject& object, UiContext context,
          const std::function<void(UiElement&, const UiContext&)>& visit) {
    // A pass of its own, so that every element of the object has had its effect before the first
    // is visited.
    ForEachElement(object, [&](UiElement& element) { element.Affect(context); });
    ForEachElement(object, [&](UiElement& element) { visit(element, context); });
    if (object.Children().empty()) return;

    ForEachElement(object, [&](UiElement& element) { element.AffectChildren(context); });
    ForEachChild(object, [&](const SceneObject& child) { Walk(child, context, visit); });
}

void Arrange(const SceneObject& object) {
    // Guarded one by one and not as a whole, so that the guard covers a single element's failure.
    ForEachElement(object, [](UiElement& element) { Guarded([&] { element.Arrange(); }); });
    ForEachChild(object, &Arrange);
}

}  // namespace

void WalkElements(const Canvas& canvas,
                  const std::function<void(UiElement&, const UiContext&)>& visit) {
    Walk(canvas.Object(), {}, visit);
}

void ArrangeElements(const Canvas& canvas) {
    Arrange(canvas.Object());
}

}  // namespace huevella
