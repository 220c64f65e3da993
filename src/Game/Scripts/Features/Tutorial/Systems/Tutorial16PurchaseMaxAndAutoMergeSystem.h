/*
 * Declares a step of two stages, kept in one state field that Begin sets and Advance moves
 * forward.
 */
#pragma once

#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

namespace Game {

class LocService;

/// Has the player buy as many dolls as the money allows, and merge them with one tap. Both buttons are locked before.
class Tutorial16PurchaseMaxAndAutoMergeSystem final : public TutorialStepSystem {
public:
    Tutorial16PurchaseMaxAndAutoMergeSystem() : TutorialStepSystem(ETutorialId::T16PurchaseMaxAndAutoMerge) {}

private:
    // WaitStart lasts until Begin. PurchaseDolls is left out when the dorm is full by then, and
    // Advance never returns to it from MergeDolls.
    enum class EState { WaitStart, PurchaseDolls, MergeDolls };

    EVerdict Assess() override;
    void Begin() override;
    bool Advance() override;
    void SetControlsLocked(bool isLocked) override;
    // Called from Begin or from Advance, so it sets up all that the merge stage needs by itself.
    void EnterMergeDolls();
    bool HasPairToMerge() const;

    IQuorSignalRead<DormDollPurchasedEv> _dollPurchasedEv;
    IQuorSignalRead<DormAutoMergeDoneEv> _autoMergeDoneEv;
    IQuorSignalRead<DormDollsChangedEv> _dormDollsChangedEv;
    IQuorSignalRead<DollDragStartedEv> _dragStartedEv;
    IQuorSignalRead<DollDragEndedEv> _dragEndedEv;
    IQuorSignalWrite<MsChangedEv> _msChangedEv;
    QuorService<LocService> _locService;

    EState _state = EState::WaitStart;

    QUOR_INJECT_DERIVED(Tutorial16PurchaseMaxAndAutoMergeSystem, TutorialStepSystem, _dollPurchasedEv, _autoMergeDoneEv,
                        _dormDollsChangedEv, _dragStartedEv, _dragEndedEv, _msChangedEv, _locService)
};

} // namespace Game
