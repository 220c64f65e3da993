/*
 * Shows the camp's health and plays its fall as a routine. PlayDestroyAnim doesn't wait for the
 * end; a caller can poll IsDestroyAnimCompleted to learn that the delay is over and the visuals
 * are hidden.
 */
#include "Game/Scripts/World/Battle/WorldLocEnemyCamp.h"

#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "engine/Particles/ParticleEmitter.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/Waits.h"
#include "engine/Text/TextLabel.h"
#include "uikit/ProgressBar/UiProgressBar.h"

namespace Game {

LOOM_COMPONENT(WorldLocEnemyCamp)

void WorldLocEnemyCamp::SetHealth(float curr, float max) {
    _healthProgress->SetWithoutAnim(curr / max);
    _healthText->SetText(NumbStrHelper::ToStr(curr));
}

void WorldLocEnemyCamp::PlayDestroyAnim() {
    StartRoutine(CrDestroyAnim());
}

Task<> WorldLocEnemyCamp::CrDestroyAnim() {
    for (const Ref<ParticleEmitter>& ps : _destroyPs)
        ps->Play();
    _destroyClip.Play();

    co_await Delay(_destroyDuration);

    for (const Ref<SceneObject>& visual : _visuals)
        visual->SetActive(false);
    // Set last, so that whoever sees the flag finds the visuals already hidden.
    SetDestroyAnimCompleted(true);
}

} // namespace Game
