/*
 * Gathers a unit's health bar and animation components once, and drives them from then on. Init
 * sorts the root's components into family animations, found by type, and custom ones, found by
 * key. The lookups and StopAllAnims work on those two lists, so before Init they find nothing. The
 * health calls do nothing for a unit without a bar.
 */
#include "Game/Scripts/World/Battle/WorldBattleUnit.h"

#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitCustomAnim.h"
#include "Game/Scripts/World/Battle/WorldHealthBar.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnit)

void WorldBattleUnit::Init(ICtxForWorld& ctx) {
    _healthBar = GetObject().FindInChildren<WorldHealthBar>();
    for (const auto& component : GetObject().Components()) {
        if (auto* anim = dynamic_cast<IWorldBattleUnitAnim*>(component.get())) {
            // FindAnim searches what is registered so far, so the second of a family throws before
            // its own Init runs.
            if (FindAnim(anim->Family()))
                throw KeyError("{} has a second {}", GetObject().Name(), anim->Family().Name());
            anim->Init(ctx);
            _anims.emplace_back(*anim, component->Life());
        } else if (auto* custom = dynamic_cast<WorldBattleUnitCustomAnim*>(component.get())) {
            if (TryGetCustomAnim(custom->Key()))
                throw KeyError("{} has a second custom animation \"{}\"", GetObject().Name(), custom->Key());
            custom->Prepare();
            _customAnims.emplace_back(custom);
        }
    }
}

void WorldBattleUnit::SetSpineSkin(const Skin& skin) {
    _sk->SetSkin(skin);
}

void WorldBattleUnit::SetHealthVisible(bool isVisible) {
    if (_healthBar)
        _healthBar->GetObject().SetActive(isVisible);
}

void WorldBattleUnit::SetHealth(float curr, float max) {
    if (_healthBar)
        _healthBar->SetRatio(curr / max);
}

void WorldBattleUnit::SetHealthLvl(int lvl) {
    if (_healthBar)
        _healthBar->SetLvl(lvl);
}

void WorldBattleUnit::SetLookAt(bool isRight) {
    // _isLookAtRight starts out empty, and an empty optional equals neither true nor false, so the
    // first call sets the scale whichever side it asks for.
    if (!_lookAtTf || _isLookAtRight == isRight)
        return;

    const Vector2 scale = _lookAtTf->LocalScale();
    // The absolute width drops any earlier mirroring, so the sign depends only on the wanted side:
    // art that faces left by default, at a scale of 1.5, gets -1.5 to look right and 1.5 to look
    // left.
    const float width = std::abs(scale.x);
    _lookAtTf->SetLocalScale({isRight == _isLookAtDefaultRight ? width : -width, scale.y});
    _isLookAtRight = isRight;
}

WorldBattleUnitCustomAnim* WorldBattleUnit::TryGetCustomAnim(std::string_view key) const {
    for (const auto& anim : _customAnims)
        if (anim->Key() == key)
            return anim.Get();
    return nullptr;
}

void WorldBattleUnit::StopAllAnims() {
    for (const auto& anim : _anims)
        anim->Stop();
    for (const auto& anim : _customAnims)
        anim->Stop();
}

// Compares the family's id, which is what lets TryGetAnim cast the result statically.
IWorldBattleUnitAnim* WorldBattleUnit::FindAnim(TypeId family) const {
    for (const auto& anim : _anims)
        if (anim->Family() == family)
            return anim.Get();
    return nullptr;
}

} // namespace Game
