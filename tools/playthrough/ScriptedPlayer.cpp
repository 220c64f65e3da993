/*
 * Plays the game by itself, turn by turn, until a goal is met, the time is up or the game logs an
 * exception. TakeTurn tries the possible actions in a fixed order; the first that returns true has
 * used the turn, and the next turn looks at the game afresh. A longer aim, such as a doll of some
 * level, is therefore reached over many turns by deciding again. What must last between turns is
 * in _plan: SendSquad updates it, and it steers the levels of soldiers and the promotion of
 * miners.
 */
#include "playthrough/ScriptedPlayer.h"

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "playthrough/Outfit.h"
#include "support/game/TutorialFollower.h"

#include <algorithm>
#include <bit>

namespace Game::Playthrough {
namespace {

/// The power that the miners get before the first squad, and the share of each squad's power that they get after it.
constexpr float OpeningMinersPower = 8;
constexpr float MinersShare = 0.6f;
/// How long it saves for an upgrade, and for one soldier before it settles for less.
constexpr float UpgradePatienceSeconds = 15;
constexpr float SoldierPatienceSeconds = 60;
constexpr double WatchSeconds = 12;
/// Up to this many dolls are bought one by one.
constexpr int SinglePurchasesMax = 3;

// Counts binary digits: powers 4 to 7 give level 3, and 0 gives 0.
int LvlOfPower(int power) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(power)));
}

} // namespace

ScriptedPlayer::ScriptedPlayer(GameDriver& game, std::uint64_t seed, EStyle style)
    : _game(game), _style(style), _sight(game), _hand(game, seed) {}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& isDone, double seconds) {
    const auto countExceptions = [&] { return _game.Logged(ELogSeverity::Exception).size(); };
    // Only exceptions logged from here on end the play, not those of an earlier stretch.
    const std::size_t exceptionsBefore = countExceptions();
    _hand.LetGo();
    // Frames are counted, because game time stands still while a debug screen stops it.
    const auto endFrame = _game->Time().Frame() + static_cast<std::uint64_t>(seconds / GameDriver::FrameSeconds);
    while (!isDone()) {
        if (_game->Time().Frame() > endFrame || countExceptions() > exceptionsBefore)
            return false;
        TakeTurn();
    }
    return true;
}

bool ScriptedPlayer::FinishTutorial(double seconds) {
    return PlayUntil([&] { return _sight.IsTutorialDone(); }, seconds);
}

bool ScriptedPlayer::FinishLocation(double seconds) {
    const int locNumber = _sight.LocNumber();
    return PlayUntil([&] { return _sight.LocNumber() > locNumber; }, seconds);
}

void ScriptedPlayer::TakeTurn() {
    // A new location starts a new plan, so that setbacks in the last one don't count here. The
    // goal for the miners starts at their present power, or at 8 if that is more.
    if (_plan.LocNumber != _sight.LocNumber()) {
        const auto minersPower = static_cast<float>(Sight::PowerOf(_sight.Dolls<MineDollComp>()));
        _plan = {};
        _plan.LocNumber = _sight.LocNumber();
        _plan.MinersPower = std::max(minersPower, OpeningMinersPower);
    }
    if (_sight.IsVictoryShown()) {
        _hand.Rest(2, 3);
        _hand.Tap(_game.Object("loc_change/next"));
    } else if (!(FollowTutorial() || WatchBattle() || SendSquad() || DraftMiner() || FillEmptyMineSlot() ||
                 BuyUpgrade() || PickOutfit() || PromoteMiner() || RecruitSoldier())) {
        Wait();
    }
}

// Returns true for as long as the tutorial runs, even when nothing was done, which keeps the later
// actions from running.
bool ScriptedPlayer::FollowTutorial() {
    if (_sight.IsTutorialDone())
        return false;
    const TutorialFollower follower(_game);
    // A prompt that appears ends the turn, so that the wait for it is told apart from the time spent following it.
    // Some steps wait for money, which only a miner brings.
    if (follower.IsShown())
        _hand.FollowPrompt();
    else if (!_game.WaitUntil([&] { return follower.IsShown(); }, 0.5) && _game.Ents<MineDollComp>().empty())
        FillEmptyMineSlot();
    return true;
}

bool ScriptedPlayer::WatchBattle() {
    const bool isFighting = !_game.Ents<BattleDollComp>().empty();
    const bool isCampFalling = _sight.CampHealthShare() == 0;
    // A fallen camp is watched in any case. Otherwise it watches only while dolls fight and the
    // time that SendSquad set isn't over.
    if (!isCampFalling && (!isFighting || Now() > _plan.WatchEndTime))
        return false;
    _hand.ScrollTo(EView::Upper);
    Wait();
    return true;
}

bool ScriptedPlayer::SendSquad() {
    const std::vector<Sight::Doll> squad = _sight.Dolls<BarrackDollComp>();
    // A squad with free places waits for more: in an all-in until no miner is left, else while the
    // next soldier is within reach.
    const bool isMoreComing = _plan.IsAllIn ? !_game.Ents<MineDollComp>().empty() : IsWithinReach(SoldierLvl());
    if (squad.empty() || (_sight.FreeBarrackSlotsCount() > 0 && isMoreComing))
        return false;

    // Taken before the tap, as that steps the game. The last squad was fruitless when neither the
    // wave nor the number of slain has changed since its sending and no doll is left in battle.
    const std::pair progress(_sight.WaveIdx(), _sight.SlainEnemiesCount());
    const bool isFruitless = progress == _plan.ProgressAtSending && _game.Ents<BattleDollComp>().empty();
    // Relies on a list with the strongest first: when the last is at the top level, all are.
    const bool isAtStrongest = squad.back().Lvl == _sight.Loc().Doll->MaxLvl() && _sight.FreeBarrackSlotsCount() == 0;
    _hand.ScrollTo(EView::Upper);
    _hand.Tap(_game.Object("barrack/send_all"));

    _plan.ProgressAtSending = progress;
    _plan.FruitlessSquadsCount = isFruitless ? _plan.FruitlessSquadsCount + 1 : 0;
    // Two fruitless squads in a row, with this one full and at the top level, start an all-in, for
    // which miners are drafted too. The next sending ends it.
    _plan.IsAllIn = !_plan.IsAllIn && isAtStrongest && _plan.FruitlessSquadsCount > 1;
    // A squad of power 20 raises the goal for the miners by 12.
    _plan.MinersPower += MinersShare * static_cast<float>(Sight::PowerOf(squad));
    _plan.WatchEndTime = _plan.IsAllIn ? 0 : Now() + WatchSeconds;
    return true;
}

bool ScriptedPlayer::DraftMiner() {
    const std::vector<Sight::Doll> miners = _sight.Dolls<MineDollComp>();
    // Written back, so that an empty mine or a doll in the closet ends the all-in and not just
    // this turn.
    _plan.IsAllIn = _plan.IsAllIn && !miners.empty() && _game.Ents<ClosetDollComp>().empty();
    if (_plan.IsAllIn)
        _hand.Carry(miners.front().Ent, _game.Loc().Closet().DollEnterPos());
    return _plan.IsAllIn;
}

bool ScriptedPlayer::FillEmptyMineSlot() {
    // Only the first slot is tested, so MineSlots has to list empty ones before the others.
    const Sight::MineSlot slot = _sight.MineSlots().front();
    if (slot.DollEnt)
        return false;
    const std::vector<QuorEnt> waiting = _game.Ents<ClosetDollComp>();
    if (waiting.empty())
        Deliver(1, slot.Pos);
    else
        _hand.Carry(waiting.front(), slot.Pos);
    return true;
}

bool ScriptedPlayer::BuyUpgrade() {
    std::vector<std::pair<float, std::string>> offers;
    for (const QuorEnt ent : _game.Ents<MineComp>())
        if (const MineComp& mine = _game.Get<MineComp>(ent); mine.IsNextLvlAvailable(_sight.WaveIdx()))
            offers.emplace_back(mine.NextLvlCostMs(), fmt::format("mine_{}/upgrade", mine.Idx));
    const auto& closet = _game.Service<ClosetService>();
    if (!closet.IsUnlocked())
        offers.emplace_back(closet.UnlockCostMs(), "closet/unlock");
    if (offers.empty())
        return false;

    // The cheapest offer. When it is at most 15 seconds away, the turn is spent on it even if that
    // means waiting, so that the money doesn't go into dolls.
    const auto [costMs, button] = std::ranges::min(offers);
    if (_sight.SecondsToHave(costMs) > UpgradePatienceSeconds)
        return false;
    if (costMs <= _sight.Ms())
        TapBelow(button);
    else
        Wait();
    return true;
}

bool ScriptedPlayer::PickOutfit() {
    const auto& closet = _game.Service<ClosetService>();
    const bool isSoldierAtHand = !_game.Ents<ClosetDollComp>().empty() || MissingPower(SoldierLvl()) <= 0;
    if (_style == EStyle::NeverMerging || !closet.IsUnlocked() || !isSoldierAtHand)
        return false;

    // The first half of a squad holds the front, and the second shoots from behind it.
    const bool isRangedWanted = Count(_game.Ents<BarrackDollComp>()) >= _sight.FreeBarrackSlotsCount();
    const Outfit outfit = ChooseOutfit(_sight, isRangedWanted);
    // Taps once a turn and compares again in the next, armor before weapon.
    if (outfit.ArmorIdx != closet.ArmorIdx())
        TapBelow(outfit.ArmorIdx > closet.ArmorIdx() ? "closet/armor/next" : "closet/armor/prev");
    else if (outfit.WeaponIdx != closet.WeaponIdx())
        TapBelow(outfit.WeaponIdx > closet.WeaponIdx() ? "closet/weapon/next" : "closet/weapon/prev");
    else
        return false;
    return true;
}

bool ScriptedPlayer::PromoteMiner() {
    const std::optional<Sight::MineSlot> slot = FindMinerToPromote();
    if (!slot)
        return false;
    Deliver(LvlToBring(*slot), slot->Pos);
    return true;
}

bool ScriptedPlayer::RecruitSoldier() {
    if (!_game.Service<ClosetService>().IsUnlocked() || !_game.Ents<ClosetDollComp>().empty())
        return false;
    // Settles for the highest level within reach. Level 1 is taken without that test.
    int lvl = SoldierLvl();
    while (lvl > 1 && !IsWithinReach(lvl))
        --lvl;
    Deliver(lvl, _game.Loc().Closet().DollEnterPos());
    return true;
}

// Does one step toward a doll of at least this level at that place: carry, merge, buy or wait. The
// callers come back in later turns until a doll is carried.
void ScriptedPlayer::Deliver(int lvl, Vector2 worldPos) {
    const std::vector<Sight::Doll> dorm = _sight.Dolls<DormDollComp>();
    if (!dorm.empty() && dorm.front().Lvl >= lvl)
        return _hand.Carry(dorm.front().Ent, worldPos);

    const int missing = MissingPower(lvl);
    const int room = _sight.Loc().Dorm->DollsCountMax - Count(dorm);
    const bool hasPair = std::ranges::adjacent_find(dorm, {}, &Sight::Doll::Lvl) != dorm.end();
    // Merging waits until the dorm has enough power or the purchases would not fit: with 5 missing
    // and room for 3, a pair is merged to make room.
    if (hasPair && (missing <= 0 || room < missing))
        return TapBelow("auto_merge");
    // A full dorm without a pair can neither buy nor merge, so its first doll goes as it is, even
    // below the wanted level.
    if (room <= 0)
        return _hand.Carry(dorm.front().Ent, worldPos);
    // It buys only a batch that is worth the tap: one that completes the doll or fills the dorm.
    if (_sight.CostOfDolls(std::min(missing, room)) <= _sight.Ms())
        return TapBelow(missing <= SinglePurchasesMax ? "buy_one" : "buy_max");
    Wait();
}

void ScriptedPlayer::TapBelow(std::string_view path) {
    _hand.ScrollTo(EView::Lower);
    _hand.Tap(_game.Object(path));
}

void ScriptedPlayer::Wait() {
    _hand.Rest(0.2f, 0.4f);
}

std::optional<Sight::MineSlot> ScriptedPlayer::FindMinerToPromote() const {
    const ConfigLoc& loc = _sight.Loc();
    const int minersPower = Sight::PowerOf(_sight.Dolls<MineDollComp>());
    const bool isDue =
        static_cast<float>(minersPower) < _plan.MinersPower || !_game.Service<ClosetService>().IsUnlocked();
    if (_style == EStyle::NeverMerging || !isDue)
        return {};

    // A stronger miner raises the price of every later doll, so it must raise the income by a greater share.
    const auto income = [&](int lvl) {
        const ConfigLocDoll::LvlDesc& desc = loc.Doll->GetLvlDesc(lvl);
        return static_cast<float>(desc.MinerEarnMsAmount) / desc.MinerEarnInterval;
    };
    const auto isWorthRaising = [&](const Sight::MineSlot& slot) {
        const int broughtLvl = LvlToBring(slot);
        const int minerLvl = broughtLvl == slot.Lvl ? slot.Lvl + 1 : broughtLvl;
        const int addedPower = DormService::DollLvlToPower(minerLvl) - DormService::DollLvlToPower(slot.Lvl);
        // With an income of 10, a miner that goes from 2 to 4 gives 1.2, so the price of dolls may
        // grow to 1.2 times at most.
        const float incomeGrowth = 1 + (income(minerLvl) - income(slot.Lvl)) / _sight.MsPerSecond();
        const float priceGrowth =
            loc.Dorm->GetPurchaseCostMs(minersPower + addedPower) / loc.Dorm->GetPurchaseCostMs(minersPower);
        return incomeGrowth >= priceGrowth;
    };
    // The weakest first: a miner that isn't worth raising must not keep the others from it.
    for (const Sight::MineSlot& slot : _sight.MineSlots())
        if (slot.DollEnt && slot.Lvl < loc.Doll->MaxLvl() && isWorthRaising(slot))
            return slot;
    return {};
}

// With the strongest miner at level 6, a slot at 3 gets a 5 as replacement, and a slot at 5 gets a
// 5 to merge with.
int ScriptedPlayer::LvlToBring(const Sight::MineSlot& slot) const {
    // An equal doll merges with the miner. One that lags far behind is swapped for a better one instead.
    return std::max(slot.Lvl, _sight.MineSlots().back().Lvl - 1);
}

// Miners of powers 4 and 8 average 6, which is level 3, so the soldier is to have level 4. Each
// fruitless squad adds one, up to the top level.
int ScriptedPlayer::SoldierLvl() const {
    if (_style == EStyle::NeverMerging)
        return 1;
    const std::vector<Sight::Doll> miners = _sight.Dolls<MineDollComp>();
    const int minerLvl = miners.empty() ? 0 : LvlOfPower(Sight::PowerOf(miners) / Count(miners));
    return std::min(minerLvl + 1 + _plan.FruitlessSquadsCount, _sight.Loc().Doll->MaxLvl());
}

// Compares total power, so 0 or less means that the dorm holds enough to merge, not that the doll
// is there.
int ScriptedPlayer::MissingPower(int lvl) const {
    return DormService::DollLvlToPower(lvl) - Sight::PowerOf(_sight.Dolls<DormDollComp>());
}

bool ScriptedPlayer::IsWithinReach(int lvl) const {
    // 60 seconds at first, then 120 and 240 after one and two fruitless squads.
    const float patience = SoldierPatienceSeconds * std::exp2(static_cast<float>(_plan.FruitlessSquadsCount));
    return _sight.SecondsToHave(_sight.CostOfDolls(MissingPower(lvl))) <= patience;
}

} // namespace Game::Playthrough
