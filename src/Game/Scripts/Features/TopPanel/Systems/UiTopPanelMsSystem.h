#pragma once

#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"
#include "uikit/Screens/ScreenSignals.h"

namespace Game {

class MoneyService;
class UiTopPanel;

/// Brings up the top panel, and keeps its balance of money up to date.
class UiTopPanelMsSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<MsChangedEv> _msChangedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorNfSignalWrite<ScreenShowCmd> _screenShowCmd;
    QuorService<MoneyService> _moneyService;
    Ref<UiTopPanel> _panel;

    QUOR_INJECT(UiTopPanelMsSystem, _msChangedEv, _locChangedEv, _screenShowCmd, _moneyService)
};

} // namespace Game
