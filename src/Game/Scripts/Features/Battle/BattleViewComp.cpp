/*
 * Binds the component to its view and reads the collider's radius once, so a radius changed later
 * goes unnoticed until SetInner is called again.
 */
#include "Game/Scripts/Features/Battle/BattleViewComp.h"

namespace Game {

void BattleViewComp::SetInner(Component& view) {
    _inner = view;
    _collider = view.GetObject().FindComponent<CircleCollider>();
    _radius = _collider ? _collider->Radius() : 0;
}

void BattleViewComp::SetColliderEnabled(bool isEnabled) {
    if (_collider)
        _collider->SetEnabled(isEnabled);
}

} // namespace Game
