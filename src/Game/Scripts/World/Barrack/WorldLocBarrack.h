#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrackSlot.h"
#include "quorframework/Pools/QuorPoolsContext.h"
#include "uikit/Buttons/UiButton.h"

namespace Game {

class ICtxForWorld;
class UiTutorialElement;

/// The barrack of a location: a row of slots, and the button that sends their dolls into battle.
class WorldLocBarrack final : public Component {
public:
    void Init(ICtxForWorld& ctx);

    /// An index without a slot view is an IndexError.
    WorldLocBarrackSlot& GetSlot(int slotIdx) const { return *At(_slots, slotIdx); }
    /// Shows or hides the button.
    void SetSendUnitsReady(bool isReady) { _sendAllUnitsBtn->GetObject().SetActive(isReady); }

    /// The button's parent, by which the tutorial holds it back however ready it is.
    SceneObject& TutorialSendAllUnitsGO() const { return *_tutorialSendAllUnitsGO; }
    UiTutorialElement& TutorialSendAllUnitsBtn() const { return *_tutorialSendAllUnitsBtn; }

private:
    Ref<UiButton> _sendAllUnitsBtn;
    std::vector<Ref<WorldLocBarrackSlot>> _slots;
    Ref<SceneObject> _tutorialSendAllUnitsGO;
    Ref<UiTutorialElement> _tutorialSendAllUnitsBtn;
    IQuorSignalWrite<BarrackSendAllUnitsCmd> _sendAllUnitsCmd;

    CORE_FIELDS(WorldLocBarrack, _sendAllUnitsBtn, _slots, _tutorialSendAllUnitsGO, _tutorialSendAllUnitsBtn)
};

} // namespace Game
