/*
 * Dresses the skeleton by level, with or without equipment, and fills the badge to match. Init has
 * to come first, since the badge takes its color from the config.
 */
#include "Game/Scripts/World/Dolls/WorldDollFigure.h"

#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigEquip.h"
#include "Game/Scripts/World/Dolls/SpineCombinedSkin.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldDollFigure)

void WorldDollFigure::SetLvl(int lvl) {
    _sk->SetSkin(AtOrLast(_skinsByLvl, lvl)->GetCombined());
    SetBadge(lvl);
}

void WorldDollFigure::SetEquip(int lvl, const ConfigEquipBase& armor, const ConfigEquipBase& weapon) {
    // Merged anew at each call, unlike the cached skin in SetLvl. The order matters: armor goes
    // over the level's skin, and the weapon over both.
    _sk->SetSkin(SpineCombinedSkin::Combine({AtOrLast(_skinsByLvl, lvl), armor.SpineSkin, weapon.SpineSkin}));
    SetBadge(lvl);
}

void WorldDollFigure::PlayLoop(const std::string& anim, float timeScale) {
    _sk->Play(anim, true).SetTimeScale(timeScale);
}

void WorldDollFigure::SetBadge(int lvl) {
    _lvlImg->SetColor(_configDoll->GetLvlBgColor(lvl));
    _lvlText->SetText(std::to_string(lvl));
}

} // namespace Game
