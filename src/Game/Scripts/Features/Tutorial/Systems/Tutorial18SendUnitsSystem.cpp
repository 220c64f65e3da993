/*
 * Teaches the sending of the barrack's dolls into battle, and starts only when there are dolls to
 * send.
 */
#include "Game/Scripts/Features/Tutorial/Systems/Tutorial18SendUnitsSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackHelper.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

TutorialStepSystem::EVerdict Tutorial18SendUnitsSystem::Assess() {
    return BarrackHelper::HasDollsToSend(_barrackSlotsFilter, _barrackSlots) ? EVerdict::Start : EVerdict::Skip;
}

void Tutorial18SendUnitsSystem::Begin() {
    // The lock is the button's visibility, so the button has to be made active for the highlight
    // to be seen.
    SetControlsLocked(false);
    Highlight(Loc().Barrack().TutorialSendAllUnitsBtn());
}

void Tutorial18SendUnitsSystem::SetControlsLocked(bool isLocked) {
    Loc().Barrack().TutorialSendAllUnitsGO().SetActive(!isLocked);
}

} // namespace Game
