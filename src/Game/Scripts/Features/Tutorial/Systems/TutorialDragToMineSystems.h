#pragma once

#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragStepSystem.h"

namespace Game {

class WorldLocMine;
class WorldMineDoll;

/// A step that asks for a doll to be dragged to the first mine.
class TutorialDragToMineSystem : public TutorialDragStepSystem {
protected:
    using TutorialDragStepSystem::TutorialDragStepSystem;

    WorldLocMine& MineView() const;
    const MineComp& Mine() const;
    /// None for an empty slot, and for one that the mine doesn't have yet.
    std::optional<QuorEnt> Miner(int slotIdx) const;

private:
    IQuorCompGet<MineComp> _mines;

    QUOR_INJECT_DERIVED(TutorialDragToMineSystem, TutorialDragStepSystem, _mines)
};

/// Has the player drop the merged doll on the distributor, which sends it to the first slot.
class Tutorial3MergeDormDollsSystem final : public TutorialDragToMineSystem {
public:
    Tutorial3MergeDormDollsSystem() : TutorialDragToMineSystem(ETutorialId::T3DragToMineWood) {}

private:
    EVerdict AssessDolls() override;
    void Begin() override;
    bool Advance() override;

    IQuorSignalRead<MinesDollsChangedEv> _minesDollsChangedEv;

    QUOR_INJECT_DERIVED(Tutorial3MergeDormDollsSystem, TutorialDragToMineSystem, _minesDollsChangedEv)
};

/// Has the player merge a dorm doll into the miner.
class Tutorial6MergeMineDollsSystem final : public TutorialDragToMineSystem {
public:
    Tutorial6MergeMineDollsSystem() : TutorialDragToMineSystem(ETutorialId::T6MergeMineDoll) {}

private:
    EVerdict AssessDolls() override;
    void Begin() override;
    bool Advance() override;
    WorldMineDoll& MinerView() const;

    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;

    QUOR_INJECT_DERIVED(Tutorial6MergeMineDollsSystem, TutorialDragToMineSystem, _dollLvlChangedEv)
};

/// Has the player put the best dorm doll in the mine's second slot. The second mine is not for sale before.
class Tutorial10DragToMineWoodSystem final : public TutorialDragToMineSystem {
public:
    Tutorial10DragToMineWoodSystem() : TutorialDragToMineSystem(ETutorialId::T10DragToMineWood) {}

private:
    EVerdict AssessDolls() override;
    void Begin() override;
    bool Advance() override;
    void SetControlsLocked(bool isLocked) override;

    IQuorSignalRead<MinesDollsChangedEv> _minesDollsChangedEv;

    QUOR_INJECT_DERIVED(Tutorial10DragToMineWoodSystem, TutorialDragToMineSystem, _minesDollsChangedEv)
};

} // namespace Game
