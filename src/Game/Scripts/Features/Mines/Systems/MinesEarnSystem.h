/*
 * Connects the working dolls to the two services that hold the player's money and resources. The
 * doll leads to its mine, and the mine's config names the resource to pay.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "Game/Scripts/Features/Res/ResEntries.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

class MoneyService;
class ResService;
class WorldMinesHints;

/// Pays out what the dolls in the mines earn, each on a timer of its own.
class MinesEarnSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Handed to MoneyService::ChangeMs, which adds the event itself once the balance has changed.
    // _resChangedEv goes to ResService::Change in the same way.
    IQuorSignalWrite<MsChangedEv> _msChangedEv;
    IQuorSignalWrite<ResChangedEv> _resChangedEv;
    IQuorCompGet<MineComp> _mines;
    IQuorCompGet<MineDollComp> _mineDolls;
    IQuorCompGet<DollComp> _dolls;
    QuorFilter<MineDollComp> _mineDollsFilter;
    QuorService<MoneyService> _moneyService;
    QuorService<ResService> _resService;
    // Init takes this and _time from the context, so it has to come before Run.
    Ref<WorldMinesHints> _hints;
    const Time* _time = nullptr;

    QUOR_INJECT(MinesEarnSystem, _msChangedEv, _resChangedEv, _mines, _mineDolls, _dolls, _mineDollsFilter,
                _moneyService, _resService)
};

} // namespace Game
