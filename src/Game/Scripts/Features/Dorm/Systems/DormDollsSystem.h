/*
 * Links the dorm's list of entities with their views. A system that attaches a doll raises the
 * validate command, and this one makes the view and reports the change. Init stores the world that
 * the other methods use.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "core/Math.h"
#include "quorframework/Quor.h"

namespace Game {

class TutorialService;
class WorldCtx;

/// Gives the dolls that arrive in the dorm their views, and shows their level-ups.
class DormDollsSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void ValidateDolls();
    void TakeIn(QuorEnt dollEnt);
    Vector2 PickSpawnPos() const;

    IQuorSignalRead<DormDollsValidateCmd> _dollsValidateCmd;
    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;
    IQuorSignalWrite<DormDollsChangedEv> _dollsChangedEv;
    IQuorCompGet<DormComp> _dorms;
    IQuorCompGet<DollComp> _dolls;
    // Added last in TakeIn, once the view is set, so a marked doll has a dorm view and is not
    // taken in twice.
    IQuorCompFull<DormDollComp> _dormDolls;
    QuorFilter<DormComp> _dormsFilter;
    QuorService<TutorialService> _tutorialService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(DormDollsSystem, _dollsValidateCmd, _dollLvlChangedEv, _dollsChangedEv, _dorms, _dolls, _dormDolls,
                _dormsFilter, _tutorialService)
};

} // namespace Game
