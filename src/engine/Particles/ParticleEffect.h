#pragma once

#include "engine/Animation/Keyframes.h"
#include "engine/Assets/Asset.h"
#include "engine/Particles/Gradient.h"

namespace Loom {

class Random;
struct Sprite;

/// Bounds between which each particle draws its own value. In data: `[min, max]`, or one number.
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    float Draw(Random& random) const;
    void ReadFrom(const DataNode& node);
};

/// Particles that appear all at once.
struct ParticleBurst {
    /// Seconds into the effect.
    float Time = 0;
    int Count = 0;

    CORE_FIELDS(ParticleBurst, Time, Count)
};

/// How particles are born, move and look. Lengths are in the emitter's units, angles in degrees.
struct ParticleEffect final : AssetBase {
    static constexpr std::string_view Folder = "particles";

    enum class EShape { Disc, Ring, Box };
    CORE_NESTED_ENUM(EShape, Disc, Ring, Box)

    /// Each particle takes one at random.
    std::vector<Asset<Sprite>> Sprites;
    /// Adds light instead of covering. It costs draw calls.
    bool IsAdditive = false;
    /// Particles stay behind when the emitter moves, rather than moving with it.
    bool IsInWorld = true;

    /// Seconds of emission, or of one loop of it.
    float Duration = 1;
    bool IsLooping = false;
    std::vector<ParticleBurst> Bursts;
    /// Particles a second.
    float Rate = 0;

    /// Where particles appear, around the emitter; a size of zero is a point.
    EShape Shape = EShape::Disc;
    Core::Vector2 ShapeSize{0, 0};
    /// Where they head, counter-clockwise from the right; away from the centre when not given.
    std::optional<ParticleRange> Direction;

    ParticleRange Lifetime{1, 1};
    ParticleRange Speed;
    /// The width of the sprite.
    ParticleRange Size{1, 1};
    ParticleRange Rotation;
    /// Degrees a second.
    ParticleRange Spin;
    /// Turns each particle towards where it is heading, on top of its rotation.
    bool IsAligned = false;
    /// Downward acceleration.
    float Gravity = 0;
    /// Speed falls to about a third in 1 / Drag seconds.
    float Drag = 0;

    /// Each particle takes the colour at a random place of it.
    Gradient StartColor;
    /// These two multiply the colour and the size, over a life from 0 to 1.
    Gradient ColorOverLife;
    Keyframes<float> SizeOverLife;

    /// At least as many particles as one emission of it has alive at once, so that room for them can be made early.
    int MostAlive() const;

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ParticleEffect, Sprites, IsAdditive, IsInWorld, Duration, IsLooping, Bursts, Rate, Shape, ShapeSize,
                Direction, Lifetime, Speed, Size, Rotation, Spin, IsAligned, Gravity, Drag, StartColor, ColorOverLife,
                SizeOverLife)
};

} // namespace Loom
