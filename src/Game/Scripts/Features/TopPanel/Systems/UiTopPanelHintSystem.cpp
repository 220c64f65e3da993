/*
 * Queues news of started waves and unlocked equipment and shows it one item at a time. Signals are
 * collected even while a hint is showing, so none is missed.
 */
#include "Game/Scripts/Features/TopPanel/Systems/UiTopPanelHintSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/TopPanel/UiTopPanel.h"
#include "Game/Scripts/UI/UiCtx.h"

namespace Game {

void UiTopPanelHintSystem::Init(IQuorSystemsInitData& initData) {
    _panel = initData.As<ICtxForSystems>().Ui().Get<UiTopPanel>();
}

void UiTopPanelHintSystem::Run() {
    // Passing wave index 3 announces index 4 as started.
    for (const BattleWavePassedEv& ev : _wavePassedEv)
        _startedWavesIndices.push_back(ev.PassedWaveIdx + 1);
    for (const ClosetEquipUnlockedEv& ev : _equipUnlockedEv)
        _unlockedEquips.push_back(ev.Equip);

    UiTopPanelHint& hint = _panel->Hint();
    if (hint.IsShowing())
        return;
    // Equipment goes first: with two unlocks and one wave waiting, the wave is shown third.
    if (!_unlockedEquips.empty()) {
        hint.LaunchEquipUnlocked(_unlockedEquips.front());
        _unlockedEquips.pop_front();
    } else if (!_startedWavesIndices.empty()) {
        hint.LaunchWaveStarted(_startedWavesIndices.front());
        _startedWavesIndices.pop_front();
    }
}

} // namespace Game
