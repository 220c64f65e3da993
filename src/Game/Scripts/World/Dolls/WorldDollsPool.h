#pragma once

#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "engine/Scene/Template.h"

namespace Game {

class WorldBarrackDoll;
class WorldClosetDoll;
class WorldDormDoll;
class WorldMineDoll;

/// Makes and destroys doll views. They hang under the pool and not under the location, so whoever ends a doll destroys
/// its view.
class WorldDollsPool final : public Component {
public:
    void Init(ICtxForWorld& ctx) { _ctx = &ctx; }

    /// The doll's view from now on, at `pos`: its old `view` when that is a T already, or else a new one in its place.
    /// T is one of the four kinds; any other doesn't link.
    template <class T>
    T& ReplaceDoll(Ref<WorldDollBase> view, QuorEnt ent, Vector2 pos);
    void DestroyDoll(WorldDollBase& view);

    WorldDormDoll& SpawnDollDorm(QuorEnt ent, Vector2 pos);
    WorldMineDoll& SpawnDollMiner(QuorEnt ent, Vector2 pos);
    WorldClosetDoll& SpawnDollCloset(QuorEnt ent, Vector2 pos);
    WorldBarrackDoll& SpawnDollBarrack(QuorEnt ent, Vector2 pos);

private:
    template <class T>
    T& Spawn(QuorEnt ent, Vector2 pos);

    Template<WorldDormDoll> _prefDormDoll;
    Template<WorldMineDoll> _prefMineDoll;
    Template<WorldClosetDoll> _prefClosetDoll;
    Template<WorldBarrackDoll> _prefBarrackDoll;
    ICtxForWorld* _ctx = nullptr;

    CORE_FIELDS(WorldDollsPool, _prefDormDoll, _prefMineDoll, _prefClosetDoll, _prefBarrackDoll)
};

} // namespace Game
