#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace huevella {

/// Each particle draws its own value from `min` to `max`.
struct Spread {
    float min = 0;
    float max = 0;
};

/// What an effect throws out. Lengths are in the units of its object's own space.
struct ParticleSettings {
    /// Each particle takes one of each at random. Without sprites it is a square.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{WHITE};

    /// So many at once, and then `perSecond` for `seconds`.
    int burst = 0;
    float perSecond = 0;
    float seconds = 0;

    /// Anticlockwise from +X.
    Spread directionDegrees{0, 360};
    Spread speed{1, 1};
    Spread lifeSeconds{1, 1};
    /// The length of the sprite's longer side.
    Spread size{0.2f, 0.2f};
    Spread spinDegreesPerSecond;
    /// Turns over per second, as paper does when it falls.
    Spread flutter;

    Vec2 gravity{};
    /// How fast speed is lost, per second.
    float drag = 0;
    /// The size at the end of a life, as a share of that at its start.
    float endScale = 1;
};

/// Sprites that fly, spin and fade. They move with the object, and go when it is deactivated.
class ParticleEffect : public Renderer {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// Starts over. Particles that are in the air fly on.
    void Play();
    /// True while it throws out particles or some are in the air.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float radians;
        float spin;
        float flutter;
        float life;
        float age = 0;
    };

    void Emit(int count);
    void EmitOver(float seconds);
    void DrawParticle(Painter& painter, const Particle& particle) const;

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace huevella
