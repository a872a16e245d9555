// The ready-made tweens of numbers and scene objects.

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace huevella {

// The field is first read when the tween begins to move, not here.
Tween TweenField(const Owner& target, float& field, float to, float seconds) {
    return TweenValue(
        target, [&field] { return field; }, [&field](float value) { field = value; }, to, seconds);
}

// Takes the int version of Mix, which rounds: from 0 to 3, halfway gives 2. `show` may get the
// same number in several frames.
Tween CountTo(const Owner& target, int from, int to, float seconds, std::function<void(int)> show) {
    return TweenValue(
        target, [from] { return from; }, std::move(show), to, seconds);
}

// The captured reference is used only while the target handle still holds the object, as tweens
// check that before they apply.
Tween MoveTo(SceneObject& object, Vec3 position, float seconds) {
    return TweenValue(
        object, [&object] { return object.Position(); },
        [&object](Vec3 value) { object.SetPosition(value); }, position, seconds);
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds) {
    return TweenValue(
        object, [&object] { return object.LocalScale(); },
        [&object](Vec3 value) { object.SetLocalScale(value); }, scale, seconds);
}

Tween ScaleTo(SceneObject& object, float scale, float seconds) {
    return ScaleTo(object, Vec3(scale), seconds);
}

// Reads x and z anew in every frame, so other changes to them are kept.
Tween ScaleYTo(SceneObject& object, float scale, float seconds) {
    const auto set = [&object](float y) {
        object.SetLocalScale({object.LocalScale().x, y, object.LocalScale().z});
    };
    return TweenValue(
        object, [&object] { return object.LocalScale().y; }, set, scale, seconds);
}

Tween RotateTo(SceneObject& object, Vec3 degrees, float seconds) {
    return Animate(object, seconds, [&object, degrees]() -> std::function<void(float)> {
        const Vec3 from = object.Angles();
        // Brings each axis into -180 to 180: from 350 to 10 gives mod(-160, 360) - 180 = 20, so it
        // turns on to 370 and not back by 340.
        const Vec3 turn = glm::mod(degrees - from + 180.0f, 360.0f) - 180.0f;
        return [&object, from, turn](float t) { object.SetAngles(from + turn * t); };
    });
}

}  // namespace huevella
