#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "quorframework/Quor.h"

namespace Game {

/// Applies damage, and shows it on the units. The camp has its own system for that.
class BattleHealthSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    void ShowHit(const BattleViewComp& view, const BattleHealthComp& health) const;

    IQuorSignalRead<BattleDamageCmd> _damageCmd;
    IQuorSignalWrite<BattleHealthChangedEv> _healthChangedEv;
    IQuorCompGet<BattleHealthComp> _healths;
    IQuorCompGet<BattleViewComp> _views;

    QUOR_INJECT(BattleHealthSystem, _damageCmd, _healthChangedEv, _healths, _views)
};

} // namespace Game
