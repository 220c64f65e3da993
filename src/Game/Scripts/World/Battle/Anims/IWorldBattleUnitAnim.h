#pragma once

#include "Game/Scripts/Common.h"
#include "core/TypeId.h"

namespace Game {

class ICtxForWorld;

/// An animation component of a battle unit. A unit has at most one of each family, and is asked for it by family.
class IWorldBattleUnitAnim {
public:
    virtual void Init(ICtxForWorld& /*ctx*/) {}
    virtual void Stop() = 0;
    /// The base class of a variant; the own class of an animation that has no variants.
    virtual TypeId Family() const = 0;

protected:
    ~IWorldBattleUnitAnim() = default;
};

} // namespace Game
