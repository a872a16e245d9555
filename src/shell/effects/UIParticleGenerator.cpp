/*
 * A routine emits the particles one by one with a pause after each. Every particle is a child
 * object driven by three tweens, one for its path and two for its scale. The path's tween also
 * ends its life by destroying it.
 */
#include "shell/effects/UIParticleGenerator.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

namespace huevella {
namespace {

constexpr float LIFE_SECONDS = 1.5f;
constexpr float RISE = 200;
constexpr float SPREAD_IN_SIZES = 8;
constexpr float WRIGGLE_REACH = 20;
constexpr float WRIGGLE_CYCLES = 4;

constexpr float FIRST_SCALE = 0.2f;
constexpr float GROW_SECONDS = 0.5f;
constexpr float SHRINK_DELAY_SECONDS = 0.75f;
constexpr float SHRINK_SECONDS = 1;

Vec2 PlaceAt(float startX, float height) {
    const float progress = height / RISE;
    const float swing = std::sin(2 * PI * WRIGGLE_CYCLES * progress);
    return {startX + (1 - progress) * WRIGGLE_REACH * swing, height};
}

}  // namespace

Routine UIParticleGenerator::EmitBurst() {
    for (int count = 0; count < particlesCount; ++count) {
        EmitParticle();
        co_await Seconds(delayBetweenParticles);
    }
}

void UIParticleGenerator::EmitParticle() {
    // For a width of 40 this is about 107 to either side.
    const float reach = SPREAD_IN_SIZES * size.x / 3;
    const float startX = Random::Float(-reach, reach);
    UiRect& rect = UiRect::Of(Object()).CreateChild("Particle").Center(size, {startX, 0});
    rect.Add<UiImage>(Random::Pick(particleSprites));

    SceneObject& particle = rect.Object();
    // The reference binds to the child's rectangle itself, so it stays good after this method
    // returns.
    const auto place = [&rect, startX](float y) { rect.SetAnchoredPosition(PlaceAt(startX, y)); };
    TweenValue(
        particle, [] { return 0.0f; }, place, RISE, LIFE_SECONDS)
        .WithEase(Ease::OutSine)
        .OnComplete({particle, &SceneObject::Destroy});

    particle.SetLocalScale(FIRST_SCALE);
    ScaleTo(particle, 1.0f, GROW_SECONDS).WithEase(Ease::OutSine);
    // The delay lets the growth finish first. The shrink would last until 1.75 seconds, so the
    // particle is still shrinking when it is destroyed at 1.5.
    ScaleTo(particle, 0.0f, SHRINK_SECONDS).WithEase(Ease::InSine).WithDelay(SHRINK_DELAY_SECONDS);
}

}  // namespace huevella
