/*
 * Passes the closet's state down to its pickers, price, buttons and gates, and sends taps up as
 * commands. Init fetches the command pools and binds the callbacks that write to them; a tap
 * changes nothing on view by itself here. ShowLock governs the locked gates and SetGatesOpen the
 * other two, so unlocking takes SetUnlocked and then SetGatesOpen.
 */
#include "Game/Scripts/World/Closet/WorldLocCloset.h"

#include "Game/Scripts/Configs/ConfigEquip.h"
#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "Game/Scripts/World/Closet/WorldLocClosetEquip.h"
#include "Game/Scripts/World/Closet/WorldLocClosetEquipCost.h"
#include "engine/Particles/ParticleEmitter.h"
#include "engine/Scene/ComponentType.h"
#include "uikit/Buttons/UiButtonExt.h"

namespace Game {

LOOM_COMPONENT(WorldLocCloset)

void WorldLocCloset::Init(ICtxForWorld& ctx) {
    // The callbacks below write through these three, so they are fetched before anything can be
    // tapped.
    ctx.QuorPools().Get(_unlockCmd);
    ctx.QuorPools().Get(_armorChangeCmd);
    ctx.QuorPools().Get(_weaponChangeCmd);

    // The commands carry a step and not a target: the first callback sends -1, the second +1. The
    // callbacks capture `this`, so they must not be called once the closet is gone.
    _armor->Init(
        ctx, [this] { _armorChangeCmd.Add().Set(-1); }, [this] { _armorChangeCmd.Add().Set(+1); });
    _weapon->Init(
        ctx, [this] { _weaponChangeCmd.Add().Set(-1); }, [this] { _weaponChangeCmd.Add().Set(+1); });
    _equipCost->Init(ctx);
    _unlockBtn->UpdateOnClick([this] { _unlockCmd.Add(); });
}

void WorldLocCloset::SetLocked() {
    ShowLock(true);
    // ShowLock touches only the locked gates. Without these two lines, gates left open or closed
    // from before would stay on view beside them.
    _gatesOpenGO->SetActive(false);
    _gatesClosedGO->SetActive(false);
}

void WorldLocCloset::SetUnlocked() {
    ShowLock(false);
}

void WorldLocCloset::SetUnlockCost(float costMs) {
    _unlockCostText->SetText(NumbStrHelper::ToStr(costMs));
}

void WorldLocCloset::SetUnlockReady(bool isReady) {
    _unlockBtn->SetEnabled(isReady);
}

// Shows exactly one of the two gates. It doesn't look at the lock, so a call on a locked closet
// would show that one together with the locked gates.
void WorldLocCloset::SetGatesOpen(bool isOpen) {
    _gatesOpenGO->SetActive(isOpen);
    _gatesClosedGO->SetActive(!isOpen);
}

void WorldLocCloset::SetArmor(Asset<ConfigEquipArmor> armor, bool isUnlocked, int reqWaveIdx) {
    _armor->Set(armor, isUnlocked, reqWaveIdx);
}

void WorldLocCloset::SetWeapon(Asset<ConfigEquipWeapon> weapon, bool isUnlocked, int reqWaveIdx) {
    _weapon->Set(weapon, isUnlocked, reqWaveIdx);
}

void WorldLocCloset::SetCostResTypes(const std::vector<Asset<ConfigResType>>& resTypes) {
    _equipCost->SetResTypes(resTypes);
}

void WorldLocCloset::SetCostRes(Asset<ConfigResType> type, int count) {
    _equipCost->SetCount(type, count);
}

void WorldLocCloset::SetResEnough(Asset<ConfigResType> type, bool isEnough) {
    _equipCost->SetEnough(type, isEnough);
}

void WorldLocCloset::PlayEquipEffect() {
    _equipEffectPs->Play();
}

void WorldLocCloset::ShowLock(bool isLocked) {
    _gatesLockedGO->SetActive(isLocked);
    _lockedUiGO->SetActive(isLocked);
    _unlockedUiGO->SetActive(!isLocked);
}

} // namespace Game
