#pragma once

#include "Game/Scripts/Configs/ConfigLoc.h"
#include "support/game/GameDriver.h"

namespace Game::Playthrough {

/// What the scripted player reads off the game. Nothing here changes it.
class Sight {
public:
    struct Doll {
        QuorEnt Ent;
        int Lvl = 0;
    };

    /// An open slot of a mine.
    struct MineSlot {
        /// Of its doll; 0 while it is empty.
        int Lvl = 0;
        std::optional<QuorEnt> DollEnt;
        Vector2 Pos{};
        Asset<ConfigResType> Res;
    };

    explicit Sight(const GameDriver& game) : _game(game) {}

    const ConfigLoc& Loc() const;
    /// Counts the repeats of the last location on from its index, so that it grows with every location change.
    int LocNumber() const;
    bool IsTutorialDone() const;
    bool IsVictoryShown() const;

    float Ms() const;
    float MsPerSecond() const;
    /// How long the mines take to bring the balance, or the count of a resource, up to this. May be infinite.
    float SecondsToHave(float ms) const;
    float SecondsToHave(Asset<ConfigResType> res, int count) const;

    /// The dolls that have a place's component, such as DormDollComp, the highest first.
    template <class Place>
    std::vector<Doll> Dolls() const {
        return ByLvl(_game.Ents<Place>());
    }
    static int PowerOf(const std::vector<Doll>& dolls);
    int AlivePower() const;
    /// What this many more bought dolls cost, at the rising price.
    float CostOfDolls(int count) const;

    /// The empty ones first, then by the rising level of their dolls.
    std::vector<MineSlot> MineSlots() const;
    int FreeBarrackSlotsCount() const;

    int WaveIdx() const;
    /// Of the current wave.
    int SlainEnemiesCount() const;
    /// From 1 down to 0.
    float CampHealthShare() const;
    /// Whether an enemy that has a third or more of its wave's health is in a fight with dolls.
    bool IsBossFighting() const;

private:
    std::vector<Doll> ByLvl(const std::vector<QuorEnt>& ents) const;

    const GameDriver& _game;
};

} // namespace Game::Playthrough
