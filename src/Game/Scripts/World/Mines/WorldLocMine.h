#pragma once

#include "Game/Scripts/World/Mines/WorldLocMineUi.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialElement.h"

namespace Game {

/// A mine with its slots and its panel.
class WorldLocMine final : public Component {
public:
    enum class ESlotState {
        Unavailable,
        Empty,
        Busy,
        /// Empty, and lit up for the doll being dragged.
        Hl,
    };

    void Init(ICtxForWorld& ctx) { _ui->Init(ctx); }

    QuorEnt Ent() const { return _ent; }
    void SetEnt(QuorEnt ent);

    void SetLocked(int reqWave);
    void SetUnlocked();
    void SetPurchaseCostMs(float costMs) { _ui->SetPurchaseCostMs(costMs); }
    void SetPurchaseAvailable(bool isAvailable) { _ui->SetPurchaseAvailable(isAvailable); }
    void SetPurchaseReady(bool isReady) { _ui->SetPurchaseReady(isReady); }
    void SetSlotsCount(int busy, int total) { _ui->SetSlotsCount(busy, total); }

    /// Where the view of the doll in this slot goes.
    Vector2 GetSlotPos(int slotIdx) const;
    int SlotsStatesCount() const { return Count(_slotsSrs); }
    void SetSlotState(int slotIdx, ESlotState state);
    /// Whether a doll dropped at `pos` is meant for this mine. `slotIdx` becomes the nearest shown slot there, or -1.
    bool IsPosInDragBounds(Vector2 pos, int& slotIdx) const;

    UiTutorialElement& TutorialLvlPurchaseBtn() const { return _ui->TutorialLvlPurchaseBtn(); }
    WorldTutorialElement& GetTutorialSlot(int slotIdx) const { return *At(_tutorialSlots, slotIdx); }

private:
    Asset<Sprite> SlotSprite(ESlotState state) const;

    Asset<Sprite> _mineSpriteLocked;
    Asset<Sprite> _mineSpriteUnlocked;
    Asset<Sprite> _slotSpriteEmpty;
    Asset<Sprite> _slotSpriteBusy;
    Asset<Sprite> _slotSpriteHl;
    Vector2 _slotDollPosOffset{0, 0};
    Ref<WorldLocMineUi> _ui;
    Ref<SpriteView> _mineDragBoundsHolder;
    std::vector<Ref<SpriteView>> _slotsDragBoundsHolders;
    Ref<SpriteView> _mineSr;
    std::vector<Ref<SpriteView>> _slotsSrs;
    std::vector<Ref<WorldTutorialElement>> _tutorialSlots;
    QuorEnt _ent;

    CORE_FIELDS(WorldLocMine, _mineSpriteLocked, _mineSpriteUnlocked, _slotSpriteEmpty, _slotSpriteBusy, _slotSpriteHl,
                _slotDollPosOffset, _ui, _mineDragBoundsHolder, _slotsDragBoundsHolders, _mineSr, _slotsSrs,
                _tutorialSlots)
};

} // namespace Game
