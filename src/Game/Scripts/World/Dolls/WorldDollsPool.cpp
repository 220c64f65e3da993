/*
 * Creates doll views from one template for each kind, and swaps the view when a doll needs another
 * kind. New views go through Spawn, which gives them the context before their entity; ReplaceDoll
 * avoids that when the view already has the wanted type.
 */
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"

#include "Game/Scripts/World/Dolls/WorldBarrackDoll.h"
#include "Game/Scripts/World/Dolls/WorldClosetDoll.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Dolls/WorldMineDoll.h"
#include "engine/Scene/ComponentType.h"

#include <tuple>

namespace Game {

LOOM_COMPONENT(WorldDollsPool)

template <class T>
T& WorldDollsPool::Spawn(QuorEnt ent, Vector2 pos) {
    // Ties references to the templates, so that std::get picks one by its type at compile time.
    // That works only while the four types differ.
    const auto prefs = std::tie(_prefDormDoll, _prefMineDoll, _prefClosetDoll, _prefBarrackDoll);
    T& view = GetScene().Instantiate(std::get<Template<T>&>(prefs), GetObject(), pos);
    view.Init(*_ctx);
    view.OnSpawn(ent);
    return view;
}

template <class T>
T& WorldDollsPool::ReplaceDoll(Ref<WorldDollBase> view, QuorEnt ent, Vector2 pos) {
    // The cast gives null for a missing view as well as for one of another kind, so both end in
    // Spawn.
    if (T* kept = dynamic_cast<T*>(view.Get())) {
        // Gives the kept view its entity again and, for a draggable doll, also ends the held look.
        kept->OnSpawn(ent);
        kept->GetObject().SetPosition(pos);
        return *kept;
    }
    if (view)
        DestroyDoll(*view);
    return Spawn<T>(ent, pos);
}

// The template's body is in this source, so each kind is instantiated here for callers elsewhere.
template WorldDormDoll& WorldDollsPool::ReplaceDoll(Ref<WorldDollBase>, QuorEnt, Vector2);
template WorldMineDoll& WorldDollsPool::ReplaceDoll(Ref<WorldDollBase>, QuorEnt, Vector2);
template WorldClosetDoll& WorldDollsPool::ReplaceDoll(Ref<WorldDollBase>, QuorEnt, Vector2);
template WorldBarrackDoll& WorldDollsPool::ReplaceDoll(Ref<WorldDollBase>, QuorEnt, Vector2);

void WorldDollsPool::DestroyDoll(WorldDollBase& view) {
    view.GetObject().Destroy();
}

WorldDormDoll& WorldDollsPool::SpawnDollDorm(QuorEnt ent, Vector2 pos) {
    return Spawn<WorldDormDoll>(ent, pos);
}

WorldMineDoll& WorldDollsPool::SpawnDollMiner(QuorEnt ent, Vector2 pos) {
    return Spawn<WorldMineDoll>(ent, pos);
}

WorldClosetDoll& WorldDollsPool::SpawnDollCloset(QuorEnt ent, Vector2 pos) {
    return Spawn<WorldClosetDoll>(ent, pos);
}

WorldBarrackDoll& WorldDollsPool::SpawnDollBarrack(QuorEnt ent, Vector2 pos) {
    return Spawn<WorldBarrackDoll>(ent, pos);
}

} // namespace Game
