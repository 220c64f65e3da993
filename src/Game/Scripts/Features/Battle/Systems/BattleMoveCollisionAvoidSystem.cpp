/*
 * Overlapping units are pushed apart in two passes. The first copies the circle of each moving
 * entity into a list. The second sums a body's overlaps with that list and moves the body at once,
 * both in the list and in its view, so later bodies react to where earlier ones now stand.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleMoveCollisionAvoidSystem.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Engine.h"

namespace Game {

void BattleMoveCollisionAvoidSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _config = ctx.Configs().Battle;
    _world = ctx.World();
    _random = &ctx.GetEngine().Random();
    _worldBounds = _world->Loc().Battle().Bounds();
}

void BattleMoveCollisionAvoidSystem::Run() {
    // The bounds are cached, so they have to be read again once the location changes.
    if (!_locChangedEv.IsEmpty())
        _worldBounds = _world->Loc().Battle().Bounds();

    _bodies.clear();
    for (QuorEnt ent : _movesFilter) {
        const BattleViewComp& view = _views.Get(ent);
        _bodies.push_back({ent, view.Pos(), view.Radius()});
    }

    for (Body& body : _bodies) {
        const BattleMoveComp& move = _moves.Get(body.Ent);
        // Units that are ordered to one point would hold each other off it for ever, so the last stretch is free.
        if (move.IsManual && Distance(body.Pos, move.ManualPos) <= 2 * body.Radius)
            continue;

        const float power = move.IsIdle ? _config->CollisionAvoidPowerForIdle : _config->CollisionAvoidPowerForMover;
        // Take two units of radius 1 that stand 1.5 apart, with a power of 0.5. The first overlaps
        // by 0.5 and moves 0.25. The second then sees a gap of 1.75 and moves only 0.125.
        const Vector2 push = SumOverlaps(body) * power;
        // A push that would take the unit's centre out of bounds is dropped whole, not shortened.
        if (!IsNear(push, {0, 0}) && _worldBounds.Contains(body.Pos + push)) {
            body.Pos += push;
            _views.Get(body.Ent).SetPos(body.Pos);
        }
    }
}

Vector2 BattleMoveCollisionAvoidSystem::SumOverlaps(const Body& body) const {
    Vector2 sum{0, 0};
    for (const Body& other : _bodies) {
        const Vector2 away = body.Pos - other.Pos;
        const float reach = body.Radius + other.Radius;
        // The body is in the list too, at distance 0 from itself, so it has to be skipped by
        // entity.
        if (SqrLength(away) >= reach * reach || other.Ent == body.Ent)
            continue;

        const float dist = Length(away);
        // Two units on the same spot have no direction between them, and dividing by 0 would spoil
        // the position, so a random one is used.
        sum += (dist == 0 ? _random->InsideUnitCircle() : away / dist) * (reach - dist);
    }
    return sum;
}

} // namespace Game
