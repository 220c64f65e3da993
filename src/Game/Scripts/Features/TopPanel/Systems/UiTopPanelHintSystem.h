#pragma once

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

#include <deque>

namespace Game {

class UiTopPanel;

/// Tells of new equipment and new waves in the top panel's hint line: one at a time, equipment first.
class UiTopPanelHintSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<BattleWavePassedEv> _wavePassedEv;
    IQuorSignalRead<ClosetEquipUnlockedEv> _equipUnlockedEv;
    Ref<UiTopPanel> _panel;
    std::deque<int> _startedWavesIndices;
    std::deque<Asset<ConfigEquipBase>> _unlockedEquips;

    QUOR_INJECT(UiTopPanelHintSystem, _wavePassedEv, _equipUnlockedEv)
};

} // namespace Game
