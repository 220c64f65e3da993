/*
 * Checks an effect as it is read and bounds how many particles it can have alive. The emitter's
 * arithmetic leans on these checks: it divides by Duration and by a particle's lifetime.
 */
#include "engine/Particles/ParticleEffect.h"

#include "engine/Assets/Read.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace Loom {

float ParticleRange::Draw(Random& random) const {
    // Equal bounds draw nothing from `random`, so its sequence doesn't move on.
    return Min == Max ? Min : random.Range(Min, Max);
}

void ParticleRange::ReadFrom(const DataNode& node) {
    const auto bounds = ReadAs<Core::Vector2>(node);
    if (bounds.x > bounds.y)
        node.Fail("expected [min, max]");
    *this = {bounds.x, bounds.y};
}

int ParticleEffect::MostAlive() const {
    // A particle outlives at most this many loops of the bursts, and the rate fills its life or the emission.
    const float loops = IsLooping ? std::ceil(Lifetime.Max / Duration) + 1 : 1;
    int bursts = 0;
    for (const ParticleBurst& burst : Bursts)
        bursts += burst.Count;
    const float streamed = Rate * (IsLooping ? Lifetime.Max : std::min(Lifetime.Max, Duration));
    // Looping with a Duration of 1, a longest life of 2.5, a burst of 10 and a Rate of 4 gives 4
    // loops * 10 + 10 + 1 = 51.
    return static_cast<int>(loops) * bursts + static_cast<int>(std::ceil(streamed)) + 1;
}

void ParticleEffect::AfterRead(const DataNode& node) const {
    if (Sprites.empty() || std::ranges::find(Sprites, Asset<Sprite>()) != Sprites.end())
        node.Fail("an effect needs Sprites");
    if (Duration <= 0 || Lifetime.Min <= 0)
        node.Fail("Duration and Lifetime must be above 0");
    if (Rate < 0 || Drag < 0)
        node.Fail("Rate and Drag cannot be negative");
    for (const ParticleBurst& burst : Bursts)
        if (burst.Time < 0 || burst.Time >= Duration)
            node.Fail("a burst must come within the Duration");
}

} // namespace Loom
