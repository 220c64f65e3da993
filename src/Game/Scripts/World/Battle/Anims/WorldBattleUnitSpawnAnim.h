#pragma once

#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "engine/Scene/Component.h"
#include "engine/Tweens/Tween.h"

namespace Game {

/// Grows a unit from nothing.
class WorldBattleUnitSpawnAnim final : public Component, public IWorldBattleUnitAnim {
public:
    void Play(float duration);
    /// Jumps to the full size.
    void Stop() override;
    TypeId Family() const override { return TypeId::Of<WorldBattleUnitSpawnAnim>(); }

private:
    void OnDestroy() override { Stop(); }

    Tween _tween;

    CORE_FIELDS(WorldBattleUnitSpawnAnim)
};

} // namespace Game
