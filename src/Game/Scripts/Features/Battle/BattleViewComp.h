#pragma once

#include "Game/Scripts/World/Battle/WorldBattleUnit.h"
#include "core/Exception.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/SceneObject.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

/// Links a unit, a bullet or the camp to its view, which holds its place. It fills a circle as wide as its collider.
class BattleViewComp : public IQuorEntryComp {
public:
    Component& Inner() const { return *_inner; }
    void SetInner(Component& view);

    Vector2 Pos() const { return _inner->GetObject().Position(); }
    void SetPos(Vector2 pos) { _inner->GetObject().SetPosition(pos); }
    /// Degrees.
    float Rot() const { return _inner->GetObject().Rotation(); }
    void SetRot(float degrees) { _inner->GetObject().SetRotation(degrees); }

    /// 0 without a collider.
    float Radius() const { return _radius; }
    bool IsColliderEnabled() const { return _collider && _collider->IsEnabled(); }
    void SetColliderEnabled(bool isEnabled);

    /// From edge to edge; 0 where the circles overlap.
    float GetDist(Vector2 pos, float radius) const { return std::max(Distance(Pos(), pos) - _radius - radius, 0.f); }
    float GetDist(const BattleViewComp& other) const { return GetDist(other.Pos(), other.Radius()); }

    /// The view, if it is a T.
    template <class T>
    T* TryAs() const {
        return dynamic_cast<T*>(&Inner());
    }

    /// Like TryAs, but another kind of view is a CastError.
    template <class T>
    T& As() const {
        T* view = TryAs<T>();
        if (!view)
            throw CastError("view is {} but {} expected", TypeId::OfObject(Inner()).Name(), TypeId::Of<T>().Name());
        return *view;
    }

    /// The animation of a family, if the view is a unit's and has one.
    template <class Family>
    Family* TryGetUnitAnim() const {
        const auto* unit = TryAs<WorldBattleUnit>();
        return unit ? unit->TryGetAnim<Family>() : nullptr;
    }

private:
    Ref<Component> _inner;
    Ref<CircleCollider> _collider;
    float _radius = 0;
};

} // namespace Game
