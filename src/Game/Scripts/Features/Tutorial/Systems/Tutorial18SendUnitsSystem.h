/*
 * Declares the step that needs a doll to send in the barrack and ends with the next change of the
 * barrack's dolls.
 */
#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

namespace Game {

/// Has the player send the barrack's dolls into battle. The button is hidden before.
class Tutorial18SendUnitsSystem final : public TutorialStepSystem {
public:
    // The closet steps turn the camera to this same view once their doll is in the barrack.
    Tutorial18SendUnitsSystem() : TutorialStepSystem(ETutorialId::T18SendUnits, EView::Top) {}

private:
    EVerdict Assess() override;
    void Begin() override;
    // The signal alone decides; the slots aren't looked at again.
    bool Advance() override { return !_barrackDollsChangedEv.IsEmpty(); }
    void SetControlsLocked(bool isLocked) override;

    IQuorSignalRead<BarrackDollsChangedEv> _barrackDollsChangedEv;
    IQuorCompGet<BarrackSlotComp> _barrackSlots;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;

    QUOR_INJECT_DERIVED(Tutorial18SendUnitsSystem, TutorialStepSystem, _barrackDollsChangedEv, _barrackSlots,
                        _barrackSlotsFilter)
};

} // namespace Game
