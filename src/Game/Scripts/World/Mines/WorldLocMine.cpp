/*
 * Shows a mine's state through its sprites and passes the rest on to its panel. A drag position is
 * tested against the slots' areas first and the mine's own area last. A slot index is used for
 * both the slot sprites and the drag areas, so the two lists have to be in the same order.
 */
#include "Game/Scripts/World/Mines/WorldLocMine.h"

#include "engine/Scene/ComponentType.h"

#include <limits>

namespace Game {

LOOM_COMPONENT(WorldLocMine)

void WorldLocMine::SetEnt(QuorEnt ent) {
    _ent = ent;
    // The panel keeps its own copy, which goes into its purchase command.
    _ui->SetEnt(ent);
}

void WorldLocMine::SetLocked(int reqWave) {
    _ui->SetLocked(reqWave);
    _mineSr->SetSprite(_mineSpriteLocked);
}

void WorldLocMine::SetUnlocked() {
    _ui->SetUnlocked();
    _mineSr->SetSprite(_mineSpriteUnlocked);
}

Vector2 WorldLocMine::GetSlotPos(int slotIdx) const {
    return At(_slotsSrs, slotIdx)->GetObject().Position() + _slotDollPosOffset;
}

void WorldLocMine::SetSlotState(int slotIdx, ESlotState state) {
    SpriteView& slot = *At(_slotsSrs, slotIdx);
    const bool isShown = state != ESlotState::Unavailable;
    // SlotSprite throws for Unavailable, so it is asked only when the slot is shown.
    if (isShown)
        slot.SetSprite(SlotSprite(state));
    slot.GetObject().SetActive(isShown);
}

bool WorldLocMine::IsPosInDragBounds(Vector2 pos, int& slotIdx) const {
    slotIdx = -1;
    float bestDist = std::numeric_limits<float>::max();
    for (int i = 0; i < Count(_slotsDragBoundsHolders); ++i) {
        const SpriteView& area = *At(_slotsDragBoundsHolders, i);
        const float dist = Distance(pos, area.GetObject().Position());
        // Where areas overlap, the nearest centre wins: at distances 2 and 1 the second is taken.
        // At equal distances the later index wins, because of the <=.
        if (area.GetObject().IsActiveInScene() && area.Bounds().Contains(pos) && dist <= bestDist) {
            slotIdx = i;
            bestDist = dist;
        }
    }
    // A position on the mine but on no slot gives true with `slotIdx` at -1, so true alone doesn't
    // mean that there is a slot to use.
    return slotIdx >= 0 || _mineDragBoundsHolder->Bounds().Contains(pos);
}

Asset<Sprite> WorldLocMine::SlotSprite(ESlotState state) const {
    switch (state) {
    case ESlotState::Empty: return _slotSpriteEmpty;
    case ESlotState::Busy: return _slotSpriteBusy;
    case ESlotState::Hl: return _slotSpriteHl;
    default: throw ArgumentError("{} is not supported", static_cast<int>(state));
    }
}

} // namespace Game
