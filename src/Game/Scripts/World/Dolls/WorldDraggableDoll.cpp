#include "Game/Scripts/World/Dolls/WorldDraggableDoll.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

LOOM_COMPONENT(WorldDollHandling)

void WorldDollHandling::SetHeld(bool isHeld) {
    _sortingGroup->SetLayer(isHeld ? _sortingLayerDrag : _sortingLayerDefault);
    // The tutorial keeps a held doll on one layer with those it is carried to and their badges.
    _sortingGroup->SetOrder(isHeld ? 2 : 0);
    ScaleTo(isHeld ? _heldScale : 1);
}

void WorldDollHandling::PlayLvlUpEffect() {
    _lvlUpEffectPs->Play();
    _body->SetLocalScale(Vector2(_lvlUpScale));
    ScaleTo(1);
}

void WorldDollHandling::ScaleTo(float scale) {
    _tween.Kill();
    _tween = GetEngine().Tweens().Scale(*_body, scale, _scaleDur).WithEase(EEase::OutBack);
}

void WorldDraggableDoll::OnSpawn(QuorEnt ent) {
    WorldDollBase::OnSpawn(ent);
    OnDragEnd();
}

void WorldDraggableDoll::SetLvl(int lvl) {
    Figure().SetLvl(lvl);
}

} // namespace Game
