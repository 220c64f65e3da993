/*
 * Wraps one particle emitter as a unit animation that forms a family of its own, so a unit is
 * asked for it by this very class.
 */
#pragma once

#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "engine/Particles/ParticleEmitter.h"

namespace Game {

/// Particles around a unit that is healing.
class WorldBattleUnitHealthRegenAnim final : public Component, public IWorldBattleUnitAnim {
public:
    void Play();
    void Stop() override;
    TypeId Family() const override { return TypeId::Of<WorldBattleUnitHealthRegenAnim>(); }

private:
    Ref<ParticleEmitter> _ps;

    CORE_FIELDS(WorldBattleUnitHealthRegenAnim, _ps)
};

} // namespace Game
