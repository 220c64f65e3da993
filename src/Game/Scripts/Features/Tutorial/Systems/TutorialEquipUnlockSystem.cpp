/*
 * Keeps a finger on the weapon or armor picker while the item worn isn't the last one unlocked.
 * Init sets the fingers from the current state, and Run refreshes them on an unlock or, while a
 * finger is up, on a change of equipment. The Update methods work everything out anew from the
 * services, so repeated calls give the same result.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialEquipUnlockSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElementFinger.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

namespace {

/// The item before the first locked one; 0 when there is none.
template <class Equip>
int GetLastUnlockedIdx(const std::vector<Asset<Equip>>& items, int waveIdx) {
    // Counting stops at the first locked item, so the list has to be ordered by required wave.
    // With required waves 0, 3 and 6 and the current wave 4, two items count and the result is
    // index 1.
    int unlockedCount = 0;
    while (unlockedCount < Count(items) && At(items, unlockedCount)->ReqWaveIdx <= waveIdx)
        ++unlockedCount;
    return std::max(unlockedCount - 1, 0);
}

void SetShown(UiTutorialElementFinger& finger, bool isShown) {
    if (isShown)
        finger.Show();
    else
        finger.Hide();
}

} // namespace

void TutorialEquipUnlockSystem::Init(IQuorSystemsInitData& initData) {
    const auto& ctx = initData.As<ICtxForSystems>();
    _world = ctx.World();
    _shouldRun = !ctx.IsSkipTutorial();
    // An item unlocked before this start sends no new signal, so the fingers are set from the
    // state.
    if (_shouldRun && _tutorialService->IsCompleted(ETutorialId::T18SendUnits)) {
        UpdateWeapon();
        UpdateArmor();
    }
}

void TutorialEquipUnlockSystem::Run() {
    if (!_shouldRun)
        return;

    for (const ClosetEquipUnlockedEv& ev : _unlockedEv) {
        if (dynamic_cast<const ConfigEquipWeapon*>(ev.Equip.Get()))
            UpdateWeapon();
        else if (dynamic_cast<const ConfigEquipArmor*>(ev.Equip.Get()))
            UpdateArmor();
    }
    // With no finger up, a change is ignored: a player who goes back to older equipment isn't
    // pointed at the newest again.
    if (_isWeaponPlaying && !_weaponChangedEv.IsEmpty())
        UpdateWeapon();
    if (_isArmorPlaying && !_armorChangedEv.IsEmpty())
        UpdateArmor();
}

void TutorialEquipUnlockSystem::UpdateWeapon() {
    const int lastIdx = GetLastUnlockedIdx(_closetService->Weapons(), _battleService->WaveIdx());
    // With item 0 worn and item 2 the newest, picking item 1 on the way keeps the finger up.
    _isWeaponPlaying = _closetService->WeaponIdx() != lastIdx;
    SetShown(_world->Loc().Closet().TutorialWeaponNextBtn(), _isWeaponPlaying);
}

void TutorialEquipUnlockSystem::UpdateArmor() {
    const int lastIdx = GetLastUnlockedIdx(_closetService->Armors(), _battleService->WaveIdx());
    _isArmorPlaying = _closetService->ArmorIdx() != lastIdx;
    SetShown(_world->Loc().Closet().TutorialArmorNextBtn(), _isArmorPlaying);
}

} // namespace Game
