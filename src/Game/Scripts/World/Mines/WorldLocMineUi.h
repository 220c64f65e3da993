#pragma once

#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "engine/Text/TextLabel.h"
#include "quorframework/Pools/QuorPoolHandles.h"
#include "uikit/Buttons/UiButtonExt.h"

namespace Game {

class ICtxForWorld;

/// A mine's panel: the wave that opens it, the button that buys its next level, and its count of miners.
class WorldLocMineUi final : public Component {
public:
    void Init(ICtxForWorld& ctx);
    void SetEnt(QuorEnt ent) { _ent = ent; }

    void SetLocked(int reqWave);
    void SetUnlocked();
    void SetPurchaseCostMs(float costMs);
    /// Shows or hides the button.
    void SetPurchaseAvailable(bool isAvailable);
    /// A button that isn't ready is grey and takes no taps.
    void SetPurchaseReady(bool isReady) { _lvlPurchaseBtn->SetEnabled(isReady); }
    void SetSlotsCount(int busy, int total);

    UiTutorialElement& TutorialLvlPurchaseBtn() const { return *_tutorialLvlPurchaseBtn; }

private:
    /// The word before the wave's number.
    LocalizedString _reqWaveLocStr;
    Ref<TextLabel> _reqWaveText;
    Ref<TextLabel> _slotsCountText;
    Ref<UiButtonExt> _lvlPurchaseBtn;
    Ref<TextLabel> _lvlCostText;
    Ref<UiTutorialElement> _tutorialLvlPurchaseBtn;
    IQuorSignalWrite<MineLvlPurchaseCmd> _purchaseCmd;
    QuorEnt _ent;

    CORE_FIELDS(WorldLocMineUi, _reqWaveLocStr, _reqWaveText, _slotsCountText, _lvlPurchaseBtn, _lvlCostText,
                _tutorialLvlPurchaseBtn)
};

} // namespace Game
