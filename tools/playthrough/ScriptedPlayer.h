#pragma once

#include "playthrough/Hand.h"
#include "playthrough/Sight.h"

namespace Game::Playthrough {

enum class EStyle {
    /// Shares its dolls between the mines and the army, merges them, and mixes the best weapons of both kinds.
    Steady,
    /// Past the tutorial, uses every doll as it is bought and leaves the pickers alone.
    NeverMerging,
};

/// Plays the game as a person would: it may look at anything, but acts only by taps, drags and scrolling.
/// It takes over a launched game in any state and on any configuration. Make a new one after a relaunch.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(GameDriver& game, std::uint64_t seed = 1, EStyle style = EStyle::Steady);

    /// Takes turns until `isDone` holds between two, and tells whether it did within `seconds` of game time.
    /// It gives up at once when the game has thrown.
    bool PlayUntil(const std::function<bool()>& isDone, double seconds);
    bool FinishTutorial(double seconds);
    /// Plays until the next location has begun, through the rest of the tutorial if need be.
    bool FinishLocation(double seconds);

    /// Since its last tap or drag.
    double IdleSeconds() const { return _hand.IdleSeconds(); }

private:
    /// What it has in mind for the current location.
    struct Plan {
        int LocNumber = 0;
        /// It builds up the mines until their dolls have this power together, and then the army.
        float MinersPower = 0;
        /// The wave and its slain enemies when the last squad was sent.
        std::pair<int, int> ProgressAtSending;
        /// Squads in a row that were lost without slaying anything.
        int FruitlessSquadsCount = 0;
        /// The miners are to follow the last squad, before the enemies can go home and heal.
        bool IsAllIn = false;
        /// Until then it looks on at the battle.
        double WatchEndTime = 0;
    };

    /// One gesture, or a moment's wait.
    void TakeTurn();

    // Each of these tells whether it has taken the turn, which may be by waiting for money.
    bool FollowTutorial();
    bool WatchBattle();
    bool SendSquad();
    bool DraftMiner();
    bool FillEmptyMineSlot();
    bool BuyUpgrade();
    bool PickOutfit();
    bool PromoteMiner();
    bool RecruitSoldier();

    /// The next step towards dropping a doll of at least this level at a place.
    void Deliver(int lvl, Vector2 worldPos);
    void TapBelow(std::string_view path);
    void Wait();

    /// The slot whose doll is worth raising, if any is.
    std::optional<Sight::MineSlot> FindMinerToPromote() const;
    /// The level of the doll that raises the miner in this slot.
    int LvlToBring(const Sight::MineSlot& slot) const;
    int SoldierLvl() const;
    /// Bought dolls that the dorm lacks for one of this level.
    int MissingPower(int lvl) const;
    bool IsWithinReach(int lvl) const;
    double Now() const { return _game->Time().Now(); }

    GameDriver& _game;
    EStyle _style;
    Sight _sight;
    Hand _hand;
    Plan _plan;
};

} // namespace Game::Playthrough
