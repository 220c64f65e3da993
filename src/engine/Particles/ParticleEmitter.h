#pragma once

#include "engine/Particles/ParticleEffect.h"
#include "engine/Render/Drawable.h"

namespace Loom {

/// Plays a ParticleEffect at its object. Frames only add and remove particles; where each one is follows from its age
/// when it is drawn. Disabling the emitter stops it and clears them.
class ParticleEmitter final : public Drawable {
public:
    /// How one particle looks now.
    struct Look {
        Vector2 Position;
        float Rotation;
        float Size;
        Color Tint;
    };

    /// Starts the emission over, here and in every live emitter below; particles in flight fly on.
    void Play();
    /// Ends the emission, here and below; particles in flight live out their lives.
    void Stop();
    /// Whether it is emitting or has particles in flight.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// These two stand in for the effect's gradients, in this emitter alone.
    void SetStartColor(Gradient gradient) { _startColor = std::move(gradient); }
    void SetColorOverLife(Gradient gradient) { _colorOverLife = std::move(gradient); }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Oldest first; in the world or in the object's space, as the effect says.
    Look LookOf(int particle) const;

    void AfterRead(const DataNode& node) const;

private:
    struct Particle {
        const Sprite* Picture;
        Vector2 Origin;
        Vector2 Velocity;
        /// On the emitter's clock.
        double Birth;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
        float Gravity;
        Color Tint;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    void BeginEmission();
    /// Emits what is due in the `seconds` that just passed.
    void Emit(float seconds);
    /// Adds a particle that was born `age` ago, when the emitter stood `shift` from where it is now.
    void Spawn(float age, Vector2 shift);

    Asset<ParticleEffect> _effect;
    bool _isPlayedOnEnable = false;
    std::optional<Gradient> _startColor;
    std::optional<Gradient> _colorOverLife;
    CORE_DERIVED_FIELDS(ParticleEmitter, Drawable, _effect, _isPlayedOnEnable, _startColor, _colorOverLife)

    std::vector<Particle> _particles;
    /// Game seconds that it has been playing.
    double _clock = 0;
    bool _isEmitting = false;
    /// Seconds since the emission began, loops included.
    double _emissionTime = 0;
    /// Where the object was in the previous frame of the emission.
    std::optional<Vector2> _lastPosition;
};

} // namespace Loom
