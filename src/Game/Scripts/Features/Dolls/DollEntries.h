#pragma once

#include "Game/Scripts/Common.h"
#include "core/Exception.h"
#include "core/Ref.h"
#include "core/TypeId.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

class WorldDollBase;

/// A doll, wherever it stands. While it is dragged, its attach target still names the place it was taken from.
struct DollComp : IQuorEntryComp {
    int Lvl = 0;
    /// The dorm, a mine, the closet or a barrack slot.
    QuorEnt AttachTargetEnt;
    /// Meaningful in a mine and in the barrack.
    int AttachTargetSlotIdx = 0;
    /// Of the kind of its place; none once the doll is a battle unit.
    Ref<WorldDollBase> View;

    /// The view as its own class: empty when there is none, a CastError when it is of another.
    template <class T>
    Ref<T> ViewAs() const {
        T* view = dynamic_cast<T*>(View.Get());
        if (View && !view)
            throw CastError("the doll's view is not a {}", TypeId::Of<T>().Name());
        return view;
    }
};

/// On the doll in the player's hand. No place lists it meanwhile, but its own keeps room for it and saves it.
struct DraggedDollComp : IQuorEntryComp {};

/// A merge raised this doll by one level.
struct DollLvlChangedEv : IQuorEntrySignal {
    QuorEnt Ent;

    void Set(QuorEnt ent) { Ent = ent; }
};

struct DollDragStartedEv : IQuorEntrySignal {};

/// The dragged doll was let go, whatever became of it.
struct DollDragEndedEv : IQuorEntrySignal {};

} // namespace Game
