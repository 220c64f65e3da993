#pragma once

#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragStepSystem.h"

namespace Game {

/// Has the player merge two new dolls, after buying those that are missing.
class TutorialMakeDollLvl2System : public TutorialDragStepSystem {
protected:
    /// Whether the two dolls merge by themselves when they keep touching.
    enum class ETouchMerge { Disabled, Enabled };

    TutorialMakeDollLvl2System(ETutorialId id, ETouchMerge touchMerge)
        : TutorialDragStepSystem(id), _touchMerge(touchMerge) {}

private:
    enum class EState { WaitStart, PurchaseDolls, MergeDolls };

    EVerdict AssessDolls() override { return HasMergedDoll() ? EVerdict::Skip : EVerdict::Start; }
    void Begin() override;
    bool Advance() override;
    void EnterPurchaseDolls();
    void EnterMergeDolls(TutorialHelper::DollPair dolls);
    bool HasMergedDoll() const;

    IQuorSignalRead<DormDollsChangedEv> _dormDollsChangedEv;
    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;
    IQuorSignalWrite<MsChangedEv> _msChangedEv;

    ETouchMerge _touchMerge;
    EState _state = EState::WaitStart;

    QUOR_INJECT_DERIVED(TutorialMakeDollLvl2System, TutorialDragStepSystem, _dormDollsChangedEv, _dollLvlChangedEv,
                        _msChangedEv)
};

/// The doll for the mine's second slot.
class Tutorial9MakeDollLvl2System final : public TutorialMakeDollLvl2System {
public:
    Tutorial9MakeDollLvl2System() : TutorialMakeDollLvl2System(ETutorialId::T9MakeDollLvl2, ETouchMerge::Disabled) {}

    QUOR_INJECT_DERIVED(Tutorial9MakeDollLvl2System, TutorialMakeDollLvl2System)
};

/// The doll for the closet.
class Tutorial13MakeDollLvl2System final : public TutorialMakeDollLvl2System {
public:
    Tutorial13MakeDollLvl2System() : TutorialMakeDollLvl2System(ETutorialId::T13MakeDollLvl2, ETouchMerge::Enabled) {}

    QUOR_INJECT_DERIVED(Tutorial13MakeDollLvl2System, TutorialMakeDollLvl2System)
};

} // namespace Game
