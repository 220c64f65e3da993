#pragma once

#include "Game/Scripts/World/Battle/Anims/IWorldBattleUnitAnim.h"
#include "engine/Scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Loom {
class SkeletonView;
class Skin;
} // namespace Loom

namespace Game {

class WorldBattleUnitCustomAnim;
class WorldHealthBar;

/// The root of a unit's template: its facing, its health bar if it has one, and its animations.
class WorldBattleUnit final : public Component {
public:
    /// Registers the animation components of the root, and has those of clips take in what they move. Two of one
    /// family, or with one key, are a KeyError.
    void Init(ICtxForWorld& ctx);
    void OnSpawn() { SetHealthVisible(true); }

    void SetSpineSkin(const Skin& skin);
    void SetHealthVisible(bool isVisible);
    void SetHealth(float curr, float max);
    void SetHealthLvl(int lvl);
    void SetLookAt(bool isRight);

    /// The animation of a family, if the unit has one.
    template <class Family>
    Family* TryGetAnim() const {
        return static_cast<Family*>(FindAnim(TypeId::Of<Family>()));
    }
    WorldBattleUnitCustomAnim* TryGetCustomAnim(std::string_view key) const;
    void StopAllAnims();

private:
    IWorldBattleUnitAnim* FindAnim(TypeId family) const;

    /// Which way the art faces.
    bool _isLookAtDefaultRight = false;
    /// What is mirrored to turn round; without it the unit never turns.
    Ref<SceneObject> _lookAtTf;
    Ref<SkeletonView> _sk;

    Ref<WorldHealthBar> _healthBar;
    std::vector<Ref<IWorldBattleUnitAnim>> _anims;
    std::vector<Ref<WorldBattleUnitCustomAnim>> _customAnims;
    std::optional<bool> _isLookAtRight;

    CORE_FIELDS(WorldBattleUnit, _isLookAtDefaultRight, _lookAtTf, _sk)
};

} // namespace Game
