#pragma once

#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragStepSystem.h"

namespace Game {

/// Has the player drop one of two new dolls on the other.
class TutorialMergeDormDollsSystem : public TutorialDragStepSystem {
protected:
    using TutorialDragStepSystem::TutorialDragStepSystem;

private:
    EVerdict AssessDolls() override;
    void Begin() override;
    bool Advance() override;

    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;

    QUOR_INJECT_DERIVED(TutorialMergeDormDollsSystem, TutorialDragStepSystem, _dollLvlChangedEv)
};

/// The first merge.
class Tutorial2MergeDormDollsSystem final : public TutorialMergeDormDollsSystem {
public:
    Tutorial2MergeDormDollsSystem() : TutorialMergeDormDollsSystem(ETutorialId::T2MergeDormDolls) {}

    QUOR_INJECT_DERIVED(Tutorial2MergeDormDollsSystem, TutorialMergeDormDollsSystem)
};

/// The second, which makes a partner for the miner.
class Tutorial5MergeDormDollsSystem final : public TutorialMergeDormDollsSystem {
public:
    Tutorial5MergeDormDollsSystem() : TutorialMergeDormDollsSystem(ETutorialId::T5MergeDormDolls) {}

    QUOR_INJECT_DERIVED(Tutorial5MergeDormDollsSystem, TutorialMergeDormDollsSystem)
};

} // namespace Game
