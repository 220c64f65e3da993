#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldCtx;

/// Takes in the doll that was put into the closet, and shows its level when it is merged into.
class ClosetDollsSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void PlaceDoll();

    IQuorSignalRead<ClosetDollsValidateCmd> _dollsValidateCmd;
    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;
    IQuorSignalWrite<ClosetDollsChangedEv> _dollsChangedEv;
    IQuorCompGet<ClosetComp> _closets;
    IQuorCompFull<ClosetDollComp> _closetDolls;
    IQuorCompGet<DollComp> _dolls;
    QuorFilter<ClosetComp> _closetsFilter;
    Ref<WorldCtx> _world;

    QUOR_INJECT(ClosetDollsSystem, _dollsValidateCmd, _dollLvlChangedEv, _dollsChangedEv, _closets, _closetDolls,
                _dolls, _closetsFilter)
};

} // namespace Game
