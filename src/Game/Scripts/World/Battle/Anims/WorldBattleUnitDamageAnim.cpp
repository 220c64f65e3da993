/*
 * Runs the hit flash as two equal halves, a rise and a fall, counted down in OnUpdate; the
 * variants only supply the duration and apply the fill.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDamageAnim.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Time.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitDamageSpineAnim)
LOOM_COMPONENT(WorldBattleUnitDamageSpritesAnim)

void WorldBattleUnitDamageAnim::Play() {
    _isPlaying = true;
    _isEnding = false;
    _secsLeft = Duration() / 2;
    SetFill(0);
}

void WorldBattleUnitDamageAnim::Stop() {
    _isPlaying = false;
    SetFill(0);
}

void WorldBattleUnitDamageAnim::OnUpdate() {
    if (!_isPlaying)
        return;

    const float half = Duration() / 2;
    _secsLeft -= GetTime().Delta();
    // With a duration of 0.3, half is 0.15; at 0.1 left the fill is about 0.33 rising or 0.67
    // falling. The test also avoids dividing by a zero half.
    const float shareLeft = _secsLeft > 0 ? _secsLeft / half : 0;
    SetFill(_isEnding ? shareLeft : 1 - shareLeft);
    if (_secsLeft > 0)
        return;

    _isPlaying = !_isEnding;
    _isEnding = true;
    _secsLeft = half;
}

void WorldBattleUnitDamageSpineAnim::SetFill(float fill) {
    _skeleton->SetFloat(EMaterialFloat::FillPhase, fill);
}

void WorldBattleUnitDamageSpritesAnim::SetFill(float fill) {
    for (const Ref<SpriteView>& renderer : _renderers)
        renderer->SetFloat(EMaterialFloat::FillPhase, fill);
}

} // namespace Game
