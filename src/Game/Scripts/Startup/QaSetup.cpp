/*
 * Binds cheats to keys in the debug console and carries them out on the running game. Each one
 * reaches the services, the ECS or the signal pools through Ctx(), so it can be used only after
 * the start-up has built the ECS context. Changes to units go through SetHealth, which pairs the
 * new value with its event.
 */
#include "Game/Scripts/Startup/QaSetup.h"

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/GameCtx.h"
#include "Game/Scripts/Startup/QuorCtx.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Scene/Scene.h"
#include "quordebugconsole/Console/QuorConsole.h"
#include "quordebugconsole/Console/QuorConsoleTab.h"

#include <algorithm>
#include <limits>

namespace Game {

using QuorDebugConsole::QuorConsole;

LOOM_COMPONENT(QaSetup)

void QaSetup::Setup() {
    const Ref<QuorConsole> console = GetScene().Find<QuorConsole>();
    console->Init();
    // The actions capture this, so the component has to live for as long as the console can call
    // them.
    console->AddTab("Cheats")
        .AddAction("+100 ms", EKey::Alpha1, [this] { ChangeMs(100); })
        .AddAction("+10k ms", EKey::Alpha2, [this] { ChangeMs(10'000); })
        .AddAction("+100k ms", EKey::Alpha3, [this] { ChangeMs(100'000); })
        .AddAction("+10 res", EKey::Alpha4, [this] { ChangeAllRes(10); })
        .AddAction("-10 res", EKey::Alpha5, [this] { ChangeAllRes(-10); })
        .AddAction("kill enemies", EKey::K, [this] { KillEnemies(); })
        .AddAction("enemy camp 1hp", EKey::B, [this] { SetEnemyCampHealth(1); })
        .AddAction("destroy enemy camp", EKey::C, [this] { SetEnemyCampHealth(0); })
        .AddAction("pass wave", EKey::W, [this] { PassWave(); });
}

void QaSetup::ChangeMs(float ms) {
    auto& money = Ctx().Quor().Services().Get<MoneyService>();
    money.ChangeMs(std::max(ms, -money.Ms()), ESource::QA, Ctx().QuorPools().GetSignalWrite<MsChangedEv>());
}

void QaSetup::ChangeAllRes(int count) {
    auto& res = Ctx().Quor().Services().Get<ResService>();
    // The limit is taken for each type on its own: with 4 held, -10 becomes -4, while +10 passes
    // unchanged.
    for (const Asset<ConfigResType>& type : res.ResTypesOnLoc())
        res.Change(type, std::max(count, -res.GetCount(type)), ESource::QA,
                   Ctx().QuorPools().GetSignalWrite<ResChangedEv>());
}

void QaSetup::KillEnemies() {
    for (QuorEnt ent : FindEnemies())
        SetHealth(ent, 0);
}

void QaSetup::SetEnemyCampHealth(float healthAmount) {
    if (const auto camp = Ctx().Quor().Ecs().GetFilter<QuorFilter<BattleEnemyCampComp>>().TryGetAny())
        SetHealth(*camp, healthAmount);
}

void QaSetup::PassWave() {
    // With enemies on the field, one use only kills them and the wave stays; it takes another,
    // once they are gone, to move on.
    if (!FindEnemies().empty()) {
        KillEnemies();
        return;
    }

    auto& battle = Ctx().Quor().Services().Get<BattleService>();
    // Marks the enemies still to come as spawned, so that none is left over. The loop ends only
    // because each pass marks one more.
    while (!battle.IsAllWaveEnemiesSpawned())
        battle.SetWaveEnemySpawned(battle.GetNextEnemyIdxInWaveToSpawn());
    // After the last wave there is none to go to, so no event is raised either.
    if (battle.IsLastWave())
        return;
    battle.ToNextWave();
    // The index is read after the step forward, hence the - 1: going from wave 3 to 4 announces 3.
    Ctx().QuorPools().GetSignalWrite<BattleWavePassedEv>().Add().Set(battle.WaveIdx() - 1);
}

// Looked up on first use and then kept; the field is not among CORE_FIELDS, so no template fills
// it.
GameCtx& QaSetup::Ctx() {
    if (!_ctx)
        _ctx = GetScene().Find<GameCtx>();
    return *_ctx;
}

// Gathers the entities into a list first, so that callers change them after the walk over the
// filter has ended. Health is not looked at: an enemy already set to 0 is found for as long as its
// entity remains.
std::vector<QuorEnt> QaSetup::FindEnemies() {
    QuorEcs& ecs = Ctx().Quor().Ecs();
    std::vector<QuorEnt> enemies;
    for (QuorEnt ent : ecs.GetFilter<QuorFilter<BattleUnitComp>>())
        if (ecs.GetCompGetter<BattleTeamComp>().Get(ent).Id == BattleTeamsHelper::EnemyId)
            enemies.push_back(ent);
    return enemies;
}

// Stores the amount as given, without limits, and only then adds the event, so that its readers
// find the new health in place.
void QaSetup::SetHealth(QuorEnt ent, float healthAmount) {
    Ctx().Quor().Ecs().GetCompGetter<BattleHealthComp>().Get(ent).Curr = healthAmount;
    Ctx().QuorPools().GetSignalWrite<BattleHealthChangedEv>().Add().Set(ent, std::numeric_limits<float>::lowest());
}

} // namespace Game
