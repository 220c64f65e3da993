#pragma once

#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Res/ResEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class ResService;
class UiTopPanel;

/// Keeps a counter on the top panel for each resource of the location.
class UiTopPanelResSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateResTypes();

    IQuorSignalRead<ResChangedEv> _resChangedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    QuorService<ResService> _resService;
    Ref<UiTopPanel> _panel;

    QUOR_INJECT(UiTopPanelResSystem, _resChangedEv, _locChangedEv, _resService)
};

} // namespace Game
