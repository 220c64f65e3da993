#pragma once

#include "support/game/GameDriver.h"

#include <iosfwd>

namespace Loom {
struct Attachment;
}

namespace Game {

class WorldDollBase;
class WorldLocMine;

/// What the figure of a doll's view shows in each slot of its skeleton.
std::vector<const Loom::Attachment*> Worn(const Component& view);

/// The levels of the dolls in the places that the player drags between; 0 is an empty spot.
struct DollLevels {
    std::vector<int> Dorm;
    /// A mine of the fixture has as many slots as its level, so an empty list is a mine not bought.
    std::vector<int> Wood{0};
    std::vector<int> Stone;
    /// Nothing while the closet is not bought.
    std::optional<int> Closet;

    bool operator==(const DollLevels&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DollLevels& dolls);

/// The game with its dolls laid out and at rest, and none merging by touch.
class DollsGame : public GameDriver {
public:
    explicit DollsGame(const DollLevels& dolls = {}, float ms = 100, int waveIdx = 1);

    /// As a save would hold them now.
    DollLevels Dolls();
    float Ms() const { return Model().Player->Ms; }

    QuorEnt DormDoll(int idx) const;
    WorldDollBase& ViewOf(QuorEnt dollEnt) const;
    WorldLocMine& Mine(int idx) const;
    Vector2 DormDollPos(int idx) const;
    /// In the dorm, above the dolls.
    Vector2 DormAirPos() const;
    Vector2 SlotPos(int mineIdx, int slotIdx) const;

    /// Presses at `from` and moves to `to`, without letting go.
    void Carry(Vector2 from, Vector2 to);
    /// Waits until every doll in the dorm has come to rest. Throws when they don't.
    void Settle();
    /// The name of the sprite that an object shows, in the world or on a canvas.
    const std::string& SpriteOf(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Object(path).IsActiveInScene(); }

protected:
    /// Leaves it to the subclass to lay dolls out. A template, so that a braced list still means DollLevels.
    explicit DollsGame(std::same_as<GameOptions> auto options) : GameDriver(std::move(options)) {}

    static void LayOut(ModelGame& model, const DollLevels& dolls);
};

} // namespace Game
