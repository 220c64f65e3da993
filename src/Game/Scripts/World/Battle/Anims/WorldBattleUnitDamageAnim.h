#pragma once

#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "engine/Animation/SkeletonView.h"
#include "engine/Render/SpriteView.h"

namespace Game {

/// The flash of a hit: the figure turns white and back. Another hit starts it over.
class WorldBattleUnitDamageAnim : public Component, public IWorldBattleUnitAnim {
public:
    void Init(ICtxForWorld&) final { Stop(); }
    void Play();
    void Stop() final;
    TypeId Family() const final { return TypeId::Of<WorldBattleUnitDamageAnim>(); }

private:
    /// Seconds of the rise and the fall together.
    virtual float Duration() const = 0;
    virtual void SetFill(float fill) = 0;

    void OnUpdate() final;

    bool _isPlaying = false;
    bool _isEnding = false;
    float _secsLeft = 0;
};

/// Flashes a skeleton.
class WorldBattleUnitDamageSpineAnim final : public WorldBattleUnitDamageAnim {
    float Duration() const override { return _duration; }
    void SetFill(float fill) override;

    Ref<SkeletonView> _skeleton;
    float _duration = 0.3f;

    CORE_FIELDS(WorldBattleUnitDamageSpineAnim, _skeleton, _duration)
};

/// Flashes any number of sprites.
class WorldBattleUnitDamageSpritesAnim final : public WorldBattleUnitDamageAnim {
    float Duration() const override { return _animDur; }
    void SetFill(float fill) override;

    float _animDur = 0;
    std::vector<Ref<SpriteView>> _renderers;

    CORE_FIELDS(WorldBattleUnitDamageSpritesAnim, _animDur, _renderers)
};

} // namespace Game
