/*
 * Emits particles in the frames of a running emission and works out where each one is from a
 * closed formula, not step by step. BeginEmission arms the emitter; OnAnimate then advances the
 * clock, drops the dead and calls Emit, which finds the births due in the frame and hands each to
 * Spawn. Spawn stores what is fixed at birth, and LookOf turns that and the age into a position,
 * size and colour when Draw asks. Births are stamped on _clock, which runs on across emissions,
 * while _emissionTime starts over with each.
 */
#include "engine/Particles/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/Render/Painter.h"
#include "engine/Scene/ComponentType.h"

#include <algorithm>
#include <utility>

namespace Loom {

LOOM_COMPONENT(ParticleEmitter)

namespace {

/// Less drag than this shows in no life a particle has, and would be lost in rounding.
constexpr float MinDrag = 0.01f;

template <class Visit>
void ForEachEmitter(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components())
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get()))
            visit(*emitter);
    for (const auto& child : object.Children())
        ForEachEmitter(*child, visit);
}

Vector2 Heading(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

Vector2 AnyHeading(Random& random) {
    return Heading(random.Range(0.f, 360.f));
}

Vector2 PointIn(const ParticleEffect& effect, Random& random) {
    const Vector2 half = effect.ShapeSize / 2.f;
    if (effect.Shape == ParticleEffect::EShape::Box)
        return {random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
    // Scaling per axis makes an ellipse of unequal sizes: a ShapeSize of 4 by 2 reaches 2 sideways
    // and 1 up.
    return half * (effect.Shape == ParticleEffect::EShape::Ring ? AnyHeading(random) : random.InsideUnitCircle());
}

Vector2 HeadingFrom(Vector2 point, const ParticleEffect& effect, Random& random) {
    if (effect.Direction)
        return Heading(effect.Direction->Draw(random));
    return IsNear(point, {0, 0}) ? AnyHeading(random) : Normalized(point);
}

} // namespace

void ParticleEmitter::Play() {
    ForEachEmitter(GetObject(), [](ParticleEmitter& emitter) { emitter.BeginEmission(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(GetObject(), [](ParticleEmitter& emitter) { emitter._isEmitting = false; });
}

ParticleEmitter::Look ParticleEmitter::LookOf(int particle) const {
    const Particle& born = At(_particles, particle);
    const ParticleEffect& effect = *_effect;
    const auto age = static_cast<float>(_clock - born.Birth);

    // The exact path under constant gravity and a drag in proportion to speed.
    const bool isDragged = effect.Drag >= MinDrag;
    // Seconds of undragged flight that would cover the same distance. A Drag of 2 and an age of
    // 0.5 give (1 - e^-1) / 2, about 0.316; expm1 keeps its precision when the exponent is near
    // zero.
    const float coasted = isDragged ? -std::expm1(-effect.Drag * age) / effect.Drag : age;
    // The integral of `coasted` over the age: about 0.092 for the same numbers, against 0.125
    // without drag.
    const float fallen = isDragged ? (age - coasted) / effect.Drag : age * age / 2;
    const Vector2 gravity(0, -born.Gravity);

    float rotation = born.Rotation + born.Spin * age;
    if (effect.IsAligned) {
        // With drag, the first factor equals e^(-Drag * age), the share of the birth velocity that
        // is left.
        const Vector2 velocity = born.Velocity * (1 - effect.Drag * coasted) + gravity * coasted;
        rotation += std::atan2(velocity.y, velocity.x) * RadToDeg;
    }

    const float life = age / born.Lifetime;
    const Gradient& overLife = _colorOverLife ? *_colorOverLife : effect.ColorOverLife;
    return {born.Origin + born.Velocity * coasted + gravity * fallen, rotation,
            born.Size * effect.SizeOverLife.At(life, 1), born.Tint * overLife.At(life)};
}

void ParticleEmitter::AfterRead(const DataNode& node) const {
    if (!_effect)
        node.Fail("a ParticleEmitter needs an _effect");
}

void ParticleEmitter::OnLoaded() {
    // An emitter is made with its object, and plays in frames that should make nothing.
    _particles.reserve(_effect->MostAlive());
}

void ParticleEmitter::OnEnable() {
    if (_isPlayedOnEnable)
        BeginEmission();
}

void ParticleEmitter::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::OnAnimate() {
    if (!IsPlaying())
        return;
    const float seconds = GetTime().Delta();
    _clock += seconds;
    // The dead go first, so that the living never outnumber what the effect can have alive at once.
    std::erase_if(_particles,
                  [this](const Particle& particle) { return _clock - particle.Birth >= particle.Lifetime; });
    // Emit divides by `seconds`, so a frame in which no time passes must not reach it.
    if (_isEmitting && seconds > 0)
        Emit(seconds);
}

void ParticleEmitter::Draw(Painter& painter) {
    if (_particles.empty())
        return;
    if (_effect->IsAdditive)
        painter.SetBlend(EBlend::Additive);
    const Affine toWorld = _effect->IsInWorld ? Affine() : GetObject().ToWorld();
    for (int i = 0; i < ParticleCount(); ++i) {
        const Look look = LookOf(i);
        const Sprite& sprite = *_particles[i].Picture;
        const float scale = look.Size / sprite.Size().x;
        painter.DrawSprite(sprite, toWorld * Affine::From(look.Position, look.Rotation, {scale, scale}), look.Tint);
    }
}

void ParticleEmitter::BeginEmission() {
    _isEmitting = IsLive();
    _emissionTime = 0;
    // Forgets the old place, or the first births would be strewn along the way from where the last
    // emission ended.
    _lastPosition.reset();
}

void ParticleEmitter::Emit(float seconds) {
    const ParticleEffect& effect = *_effect;
    const double from = _emissionTime;
    _emissionTime += seconds;
    _isEmitting = effect.IsLooping || _emissionTime < effect.Duration;
    // The last frame stops at the Duration: going from 0.9 to 1.1 with a Duration of 1, it emits
    // only up to 1.
    const double to = _isEmitting ? _emissionTime : effect.Duration;

    // Births are spread over the frame and along the emitter's way, so that a trail is even at any frame rate.
    const Vector2 position = GetObject().Position();
    // Points from the present place to the previous one; zero in the first frame, which has none.
    const Vector2 back = std::exchange(_lastPosition, position).value_or(position) - position;
    const auto spawnAt = [&](double time) {
        const auto age = static_cast<float>(_emissionTime - time);
        Spawn(age, back * (age / seconds));
    };

    for (const ParticleBurst& burst : effect.Bursts) {
        // The first loop whose burst is not before `from`: with a burst at 0.5, a Duration of 1
        // and `from` at 2.3, ceil(1.8) = 2 and the burst comes at 2.5. One due exactly at `to` is
        // left to the next frame, so none comes twice.
        const double firstLoop = std::ceil((from - burst.Time) / effect.Duration);
        for (double time = burst.Time + firstLoop * effect.Duration; time < to; time += effect.Duration)
            for (int i = 0; i < burst.Count; ++i)
                spawnAt(time);
    }
    // Births sit at whole multiples of 1 / Rate: at a Rate of 10, the stretch from 0.25 to 0.5 has
    // the indices 3 and 4, at 0.3 and 0.4.
    for (double index = std::ceil(from * effect.Rate); index < to * effect.Rate; ++index)
        spawnAt(index / effect.Rate);
}

void ParticleEmitter::Spawn(float age, Vector2 shift) {
    const ParticleEffect& effect = *_effect;
    Random& random = GetEngine().VisualRandom();

    Particle particle{};
    particle.Picture = effect.Sprites[random.Range(0, Count(effect.Sprites))].Get();
    particle.Origin = PointIn(effect, random);
    particle.Velocity = HeadingFrom(particle.Origin, effect, random);
    particle.Velocity *= effect.Speed.Draw(random);
    particle.Birth = _clock - age;
    particle.Lifetime = effect.Lifetime.Draw(random);
    particle.Size = effect.Size.Draw(random);
    particle.Rotation = effect.Rotation.Draw(random);
    particle.Spin = effect.Spin.Draw(random);
    particle.Gravity = effect.Gravity;
    particle.Tint = (_startColor ? *_startColor : effect.StartColor).At(random.Range(0.f, 1.f));

    // Fixes the particle in the world at its birth, so that the object's later moves and scaling
    // no longer touch it.
    if (effect.IsInWorld) {
        const Affine& toWorld = GetObject().ToWorld();
        const float scale = Length(toWorld.AxisX);
        particle.Origin = toWorld.MapPoint(particle.Origin) + shift;
        particle.Velocity = toWorld.MapVector(particle.Velocity);
        particle.Size *= scale;
        particle.Gravity *= scale;
    }
    if (age < particle.Lifetime) // Else it was born and died within the frame.
        _particles.push_back(particle);
}

} // namespace Loom
