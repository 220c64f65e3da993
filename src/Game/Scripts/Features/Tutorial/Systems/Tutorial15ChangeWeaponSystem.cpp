/*
 * Asks for the weapon at index 1. The step is skipped when that weapon is already worn or can't be
 * picked, and otherwise lasts until a weapon change leaves it selected.
 */
#include "Game/Scripts/Features/Tutorial/Systems/Tutorial15ChangeWeaponSystem.h"

#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

namespace {

constexpr int TaughtWeaponIdx = 1;

} // namespace

TutorialStepSystem::EVerdict Tutorial15ChangeWeaponSystem::Assess() {
    if (_closetService->WeaponIdx() == TaughtWeaponIdx)
        return EVerdict::Skip;
    // Indices start at 0, so the list must hold at least two weapons.
    const bool canPick = _closetService->IsUnlocked() && TaughtWeaponIdx < Count(_closetService->Weapons());
    return canPick ? EVerdict::Start : SkipImpossible("no weapon to pick");
}

void Tutorial15ChangeWeaponSystem::Begin() {
    Highlight(Loc().Closet().TutorialWeapon());
}

bool Tutorial15ChangeWeaponSystem::Advance() {
    return !_weaponChangedEv.IsEmpty() && _closetService->WeaponIdx() == TaughtWeaponIdx;
}

} // namespace Game
