#pragma once

#include "Game/Scripts/World/Dolls/WorldDollFigure.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

class ICtxForWorld;

/// The view of a doll that stands in a place. Each place has its own kind.
class WorldDollBase : public Component {
public:
    void Init(ICtxForWorld& ctx);

    QuorEnt Ent() const { return _ent; }
    Vector2 Position() const;

    /// Called whenever the doll arrives in a place of this view's kind, also with a view that it already had.
    virtual void OnSpawn(QuorEnt ent);
    virtual void OnDragBegin() {}
    virtual void OnDragEnd() {}

protected:
    /// The view's object is named `namePrefix` followed by its entity.
    explicit WorldDollBase(std::string_view namePrefix) : _namePrefix(namePrefix) {}

    WorldDollFigure& Figure() const { return *_figure; }

private:
    Ref<WorldDollFigure> _figure;
    std::string_view _namePrefix;
    QuorEnt _ent;

    CORE_FIELDS(WorldDollBase, _figure)
};

} // namespace Game
