#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "Game/Scripts/Features/Battle/Systems/BattleMoveSystem.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "engine/Random.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldCtx;
struct ConfigBattle;

/// Pushes overlapping units apart by a share of their overlap each frame, and never out of the battlefield.
class BattleMoveCollisionAvoidSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    /// A unit's circle, read once a run and kept up with its pushes.
    struct Body {
        QuorEnt Ent;
        Vector2 Pos;
        float Radius;
    };

    Vector2 SumOverlaps(const Body& body) const;

    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompGet<BattleMoveComp> _moves;
    IQuorCompGet<BattleViewComp> _views;
    QuorFilter<BattleMoveComp> _movesFilter;
    Asset<ConfigBattle> _config;
    Ref<WorldCtx> _world;
    Random* _random = nullptr;
    Rect _worldBounds;
    std::vector<Body> _bodies;

    QUOR_INJECT(BattleMoveCollisionAvoidSystem, _locChangedEv, _moves, _views, _movesFilter)
    QUOR_ORDER(QuorAfter<BattleMoveSystem>())
};

} // namespace Game
