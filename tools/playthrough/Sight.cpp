/*
 * Answers questions about the running game by reading its services, configs and entities anew on
 * each call. Nothing is cached, so an answer describes the moment of the call and may be outdated
 * after the next turn. The time estimates divide what is missing by the current income of the
 * mines, and the doll and slot lists are built from entities and sorted by level.
 */
#include "playthrough/Sight.h"

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/UI/UiCtx.h"
#include "Game/Scripts/UI/UiLocChangeScreen.h"
#include "Game/Scripts/World/Mines/WorldLocMine.h"

#include <algorithm>

namespace Game::Playthrough {
namespace {

float SecondsToEarn(float missing, float perSecond) {
    // Checked before the rate, so that a goal already reached takes 0 seconds even when nothing is
    // earned. Otherwise 30 missing at 2 per second takes 15, and a rate of 0 gives infinity.
    if (missing <= 0)
        return 0;
    return perSecond > 0 ? missing / perSecond : std::numeric_limits<float>::infinity();
}

} // namespace

const ConfigLoc& Sight::Loc() const {
    return _game.Service<LocService>().Loc();
}

int Sight::LocNumber() const {
    const auto& loc = _game.Service<LocService>();
    // Restarts are added because the index alone would not tell a repeat from the first run: index
    // 5 after 2 restarts gives 7.
    return loc.LocIdx() + loc.RestartsCount();
}

bool Sight::IsTutorialDone() const {
    // A skipped tutorial counts as done, whatever steps were completed.
    return _game.Ctx().IsSkipTutorial() || _game.Service<TutorialService>().IsCompleted(ETutorialId::T18SendUnits);
}

bool Sight::IsVictoryShown() const {
    return _game.Ctx().Ui().Get<UiLocChangeScreen>().IsShown();
}

float Sight::Ms() const {
    return _game.Service<MoneyService>().Ms();
}

float Sight::MsPerSecond() const {
    float sum = 0;
    for (const QuorEnt ent : _game.Ents<MineDollComp>())
        sum += _game.Get<MineDollComp>(ent).EarnMsAmount / _game.Get<MineDollComp>(ent).EarnInterval;
    return sum;
}

float Sight::SecondsToHave(float ms) const {
    return SecondsToEarn(ms - Ms(), MsPerSecond());
}

float Sight::SecondsToHave(Asset<ConfigResType> res, int count) const {
    float perSecond = 0;
    for (const MineSlot& slot : MineSlots())
        if (slot.DollEnt && slot.Res == res) {
            const ConfigLocDoll::LvlDesc& lvl = Loc().Doll->GetLvlDesc(slot.Lvl);
            // The rate comes from the config of the doll's level. The cast keeps fractions: 1
            // piece every 4 seconds adds 0.25.
            perSecond += static_cast<float>(lvl.MinerEarnResCount) / lvl.MinerEarnInterval;
        }
    return SecondsToEarn(static_cast<float>(count - _game.Service<ResService>().GetCount(res)), perSecond);
}

int Sight::PowerOf(const std::vector<Doll>& dolls) {
    int power = 0;
    for (const Doll& doll : dolls)
        power += DormService::DollLvlToPower(doll.Lvl);
    return power;
}

int Sight::AlivePower() const {
    return PowerOf(Dolls<DollComp>());
}

float Sight::CostOfDolls(int count) const {
    const int power = AlivePower();
    float cost = 0;
    // The price depends on the power of all living dolls, and each purchase is taken to raise it
    // by one. At a power of 8, three dolls cost the prices for 8, 9 and 10 together.
    for (int i = 0; i < count; ++i)
        cost += Loc().Dorm->GetPurchaseCostMs(power + i);
    return cost;
}

std::vector<Sight::MineSlot> Sight::MineSlots() const {
    std::vector<MineSlot> slots;
    for (const QuorEnt ent : _game.Ents<MineComp>()) {
        const MineComp& mine = _game.Get<MineComp>(ent);
        for (int slotIdx = 0; slotIdx < mine.SlotsCount(); ++slotIdx) {
            const std::optional<QuorEnt> doll = At(mine.SlotIdxToAttachedDollEnt, slotIdx);
            // An empty slot gets level 0, which puts it ahead of the dolls in the sort below.
            // Slots of equal level keep the order of their mines.
            slots.push_back(
                {doll ? _game.Get<DollComp>(*doll).Lvl : 0, doll, mine.View->GetSlotPos(slotIdx), mine.Config->Res});
        }
    }
    std::ranges::stable_sort(slots, {}, &MineSlot::Lvl);
    return slots;
}

int Sight::FreeBarrackSlotsCount() const {
    const auto isFree = [&](QuorEnt ent) { return _game.Get<BarrackSlotComp>(ent).IsFree(); };
    return static_cast<int>(std::ranges::count_if(_game.Ents<BarrackSlotComp>(), isFree));
}

int Sight::WaveIdx() const {
    return _game.Service<BattleService>().WaveIdx();
}

int Sight::SlainEnemiesCount() const {
    // Enemies of the wave that have not spawned yet are left out: with 12 spawned and 5 still
    // standing, 7 are slain.
    return _game.Service<BattleService>().SpawnedWaveEnemiesCount() - Count(_game.Ents<BattleEnemyComp>());
}

float Sight::CampHealthShare() const {
    // Returns on the first camp found, and gives 0 when there is none.
    for (const QuorEnt camp : _game.Ents<BattleEnemyCampComp>())
        return _game.Get<BattleHealthComp>(camp).Curr / _game.Get<BattleHealthComp>(camp).Max;
    return 0;
}

bool Sight::IsBossFighting() const {
    float waveHealth = 0;
    for (const Asset<ConfigLocEnemyUnit> enemy : _game.Service<BattleService>().Wave().Enemies)
        waveHealth += enemy->Health;
    const auto isHurtBoss = [&](QuorEnt ent) {
        const auto& health = _game.Get<BattleHealthComp>(ent);
        // A boss is told by its share of the wave's configured health and by having lost over a
        // tenth of its own. In a wave of 50, 25 and 25 the bar is about 33, so just the first
        // qualifies, once it is below 45. In a wave of one enemy, that enemy counts as the boss.
        return health.Max >= waveHealth / 3 && health.Curr < health.Max * 0.9f;
    };
    return !_game.Ents<BattleDollComp>().empty() && std::ranges::any_of(_game.Ents<BattleEnemyComp>(), isHurtBoss);
}

std::vector<Sight::Doll> Sight::ByLvl(const std::vector<QuorEnt>& ents) const {
    std::vector<Doll> dolls;
    for (const QuorEnt ent : ents)
        dolls.push_back({ent, _game.Get<DollComp>(ent).Lvl});
    // Stable, so dolls of equal level stay in the order in which the entities were listed.
    std::ranges::stable_sort(dolls, std::greater(), &Doll::Lvl);
    return dolls;
}

} // namespace Game::Playthrough
