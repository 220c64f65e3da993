/*
 * Switches a slot between its locked and unlocked objects, and handles the wave label separately
 * from them.
 */
#include "Game/Scripts/World/Barrack/WorldLocBarrackSlot.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocBarrackSlot)

void WorldLocBarrackSlot::SetUnlocked(bool isUnlocked) {
    _lockedGO->SetActive(!isUnlocked);
    _unlockedGO->SetActive(isUnlocked);
}

void WorldLocBarrackSlot::ShowReqWave(int reqWaveIdx) {
    // The index is printed as given: 5 shows as 5, not 6.
    _reqWaveText->SetText(fmt::format("{} {}", _reqWaveLocStr.Text(), reqWaveIdx));
    _reqWaveText->GetObject().SetActive(true);
}

void WorldLocBarrackSlot::HideReqWave() {
    _reqWaveText->GetObject().SetActive(false);
}

} // namespace Game
