#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

namespace Game {

class BattleService;
class WorldLocMine;

/// A step that leaves the player free until they have earned the price of something, and then has them buy it.
class TutorialSaveUpSystem : public TutorialStepSystem {
protected:
    using TutorialStepSystem::TutorialStepSystem;

    /// Assess, in a run in which the balance stood still.
    virtual EVerdict AssessPurchase() = 0;
    EVerdict StartOnceAffordable(float costMs) const;

private:
    EVerdict Assess() final { return _msChangedEv.IsEmpty() ? AssessPurchase() : EVerdict::Wait; }

    IQuorSignalRead<MsChangedEv> _msChangedEv;
    QuorFilter<BarrackDollComp> _barrackDollsFilter;

    QUOR_INJECT_DERIVED(TutorialSaveUpSystem, TutorialStepSystem, _msChangedEv, _barrackDollsFilter)
};

/// Has the player buy one level of one mine.
class TutorialPurchaseMineSystem : public TutorialSaveUpSystem {
protected:
    TutorialPurchaseMineSystem(ETutorialId id, int mineIdx, int taughtLvl)
        : TutorialSaveUpSystem(id), _mineIdx(mineIdx), _taughtLvl(taughtLvl) {}

private:
    EVerdict AssessPurchase() override;
    void Begin() override;
    bool Advance() override { return !_mineLvlPurchasedEv.IsEmpty(); }
    WorldLocMine& MineView() const;

    IQuorSignalRead<MineLvlPurchasedEv> _mineLvlPurchasedEv;
    IQuorCompGet<MineComp> _mines;
    QuorService<BattleService> _battleService;

    int _mineIdx;
    int _taughtLvl;

    QUOR_INJECT_DERIVED(TutorialPurchaseMineSystem, TutorialSaveUpSystem, _mineLvlPurchasedEv, _mines, _battleService)
};

/// The first mine's second level, which opens its second slot.
class Tutorial8PurchaseMineWoodLvlSystem final : public TutorialPurchaseMineSystem {
public:
    Tutorial8PurchaseMineWoodLvlSystem() : TutorialPurchaseMineSystem(ETutorialId::T8PurchaseMineWoodLvl, 0, 2) {}

    QUOR_INJECT_DERIVED(Tutorial8PurchaseMineWoodLvlSystem, TutorialPurchaseMineSystem)
};

/// The second mine.
class Tutorial11PurchaseMineStoneSystem final : public TutorialPurchaseMineSystem {
public:
    Tutorial11PurchaseMineStoneSystem() : TutorialPurchaseMineSystem(ETutorialId::T11PurchaseMineStone, 1, 1) {}

    QUOR_INJECT_DERIVED(Tutorial11PurchaseMineStoneSystem, TutorialPurchaseMineSystem)
};

/// Has the player buy the closet.
class Tutorial12UnlockClosetSystem final : public TutorialSaveUpSystem {
public:
    Tutorial12UnlockClosetSystem() : TutorialSaveUpSystem(ETutorialId::T12UnlockCloset) {}

private:
    EVerdict AssessPurchase() override;
    void Begin() override;
    bool Advance() override { return !_closetUnlockedEv.IsEmpty(); }

    IQuorSignalRead<ClosetUnlockedEv> _closetUnlockedEv;
    QuorService<ClosetService> _closetService;

    QUOR_INJECT_DERIVED(Tutorial12UnlockClosetSystem, TutorialSaveUpSystem, _closetUnlockedEv, _closetService)
};

} // namespace Game
