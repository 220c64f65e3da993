/*
 * Joins a camp's health bar and text with its damage flash and its destroy effects. Init hands the
 * context to the damage animation, while the destroy clip is held by value and gets none. The end
 * of the fall is a plain flag that the routine raises and PlayDestroyAnim doesn't lower, so a
 * second fall needs SetDestroyAnimCompleted(false) first.
 */
#pragma once

#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitClipAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDamageAnim.h"
#include "engine/Tasks/Task.h"

namespace Loom {
class ParticleEmitter;
class TextLabel;
} // namespace Loom

namespace PelluxUiKit {
class UiProgressBar;
}

namespace Game {

/// The enemies' camp: its health, its flash and its fall.
class WorldLocEnemyCamp final : public Component {
public:
    void Init(ICtxForWorld& ctx) { _damageAnim->Init(ctx); }

    void SetHealth(float curr, float max);
    WorldBattleUnitDamageAnim& DamageAnim() const { return *_damageAnim; }

    void PlayDestroyAnim();
    bool IsDestroyAnimCompleted() const { return _isDestroyAnimCompleted; }
    void SetDestroyAnimCompleted(bool isCompleted) { _isDestroyAnimCompleted = isCompleted; }

private:
    Task<> CrDestroyAnim();

    Ref<UiProgressBar> _healthProgress;
    Ref<TextLabel> _healthText;
    /// Hidden when the fall is over.
    std::vector<Ref<SceneObject>> _visuals;
    Ref<WorldBattleUnitDamageAnim> _damageAnim;
    // The wait between the start of the effects and the hiding of the visuals. Nothing ties it to
    // the length of the particles or the clip.
    float _destroyDuration = 0;
    std::vector<Ref<ParticleEmitter>> _destroyPs;
    WorldBattleUnitClipAnim _destroyClip;

    bool _isDestroyAnimCompleted = false;

    CORE_FIELDS(WorldLocEnemyCamp, _healthProgress, _healthText, _visuals, _damageAnim, _destroyDuration, _destroyPs,
                _destroyClip)
};

} // namespace Game
