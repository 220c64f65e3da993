/*
 * Declares the step that waits for a weapon change signal and asks ClosetService which weapon is
 * now worn.
 */
#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

namespace Game {

/// Has the player pick the second weapon.
class Tutorial15ChangeWeaponSystem final : public TutorialStepSystem {
public:
    Tutorial15ChangeWeaponSystem() : TutorialStepSystem(ETutorialId::T15ChangeWeapon) {}

private:
    EVerdict Assess() override;
    void Begin() override;
    // A change to a weapon other than the taught one doesn't end the step.
    bool Advance() override;

    IQuorSignalRead<ClosetWeaponChangedEv> _weaponChangedEv;
    QuorService<ClosetService> _closetService;

    QUOR_INJECT_DERIVED(Tutorial15ChangeWeaponSystem, TutorialStepSystem, _weaponChangedEv, _closetService)
};

} // namespace Game
