/*
 * Simulates short-lived particles in the object's own space and draws them as quads. Play throws
 * the burst and starts the steady stream; each update then moves and ages the particles, removes
 * the expired ones and adds those now due. Drawing works out size, opacity and flutter from a
 * particle's age, so nothing but motion and age has to be stored from frame to frame.
 */
#include "engine/particles/ParticleEffect.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

/// The last share of a life, in which a particle fades out.
constexpr float FADING_SHARE = 0.3f;

float Chance(Spread spread) {
    return Random::Float(spread.min, spread.max);
}

}  // namespace

void ParticleEffect::Play() {
    elapsed = 0;
    owed = 0;
    emitting = settings.perSecond > 0;
    Emit(settings.burst);
}

void ParticleEffect::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleEffect::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Clock::DeltaSeconds();
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.radians += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the movement, so new particles are first shown where they start, at age 0.
    if (emitting) EmitOver(seconds);
}

void ParticleEffect::EmitOver(float seconds) {
    // Cuts the last frame short: with 1 s in total and 0.9 s elapsed, a frame of 0.2 s counts for
    // 0.1 s.
    seconds = std::min(seconds, settings.seconds - elapsed);
    // Has to be worked out before elapsed moves on.
    emitting = elapsed + seconds < settings.seconds;
    elapsed += seconds;
    // Carries fractions over: 10 per second for 0.25 s owes 2.5, so 2 are thrown out and 0.5 waits
    // for the next frame.
    owed += settings.perSecond * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
}

void ParticleEffect::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(Chance(settings.directionDegrees));
        // A particle without spin starts upright; the others start at a random angle.
        const float spin = glm::radians(Chance(settings.spinDegreesPerSecond));
        particles.push_back({
            .sprite = settings.sprites.empty() ? Sprite{} : Random::Pick(settings.sprites),
            .color = Random::Pick(settings.colors),
            .position = {0, 0},
            .velocity = Vec2(std::cos(heading), std::sin(heading)) * Chance(settings.speed),
            .size = Chance(settings.size),
            .radians = spin == 0 ? 0 : Chance({0, 2 * PI}),
            .spin = spin,
            .flutter = 2 * PI * Chance(settings.flutter),
            .life = Chance(settings.lifeSeconds),
        });
    }
}

Rect ParticleEffect::LocalBounds() const {
    Rect bounds;
    for (const Particle& particle : particles) {
        // Reaches a whole size each way, though a quad extends only half of it, because a square
        // turned by 45 degrees reaches about 0.71 of its size.
        bounds.Include(Rect{particle.position - particle.size, particle.position + particle.size});
    }
    return bounds;
}

void ParticleEffect::Draw(Painter& painter) {
    for (const Particle& particle : particles) DrawParticle(painter, particle);
}

void ParticleEffect::DrawParticle(Painter& painter, const Particle& particle) const {
    const float lived = particle.age / particle.life;
    const float size = particle.size * glm::mix(1.0f, settings.endScale, lived);
    // Full until 70% of the life has passed, then falling evenly: at 85% it is 0.15 / 0.3, or
    // half.
    const float opacity = std::min(1.0f, (1 - lived) / FADING_SHARE);
    const Color color = particle.color.WithAlpha(particle.color.a * opacity);

    Mat4 place = glm::translate(Object().LocalToWorld(), Vec3(particle.position, 0));
    place = glm::rotate(place, particle.radians, Vec3(0, 0, 1));
    // The cosine squeezes the height to nothing and on to a mirrored image, which looks like
    // turning over. Flutter is already in radians per second here.
    painter.SetTransform(
        glm::scale(place, Vec3(size, size * std::cos(particle.flutter * particle.age), 1)));

    if (!particle.sprite) return painter.FillRect({Vec2(-0.5f), Vec2(0.5f)}, color);
    const Vec2 pixels = particle.sprite.Size();
    // Scales the longer side to 1 and keeps the proportions: 200 by 100 pixels gives halves of 0.5
    // and 0.25.
    const Vec2 half = pixels / std::max(pixels.x, pixels.y) / 2.0f;
    painter.DrawTexture(*particle.sprite.texture, {-half, half}, color);
}

}  // namespace huevella
