#pragma once

#include "support/game/GameDriver.h"

namespace Bench {

/// The shipped first location at its busiest: a full dorm, every mine slot staffed, and its last wave grown into a
/// fight between two armies of melee and ranged units. Their blows are too weak to kill, so that they stay at strength.
class BusyScene : public Game::GameDriver {
public:
    static constexpr int UsualUnitsPerSide = 30;

    /// Returns when the armies have met. Its save and its one changed asset are under `Dir`, in "data" and "assets".
    explicit BusyScene(int unitsPerSide = UsualUnitsPerSide, Loom::Device device = {});

    /// To be called before each frame: once a second, a unit of each side falls and a fresh one takes its place.
    void RotateUnits();
    /// The frames of that rotation in which as many units fall as a side has.
    int FramesPerCycle() const;
    /// Steps with that rotation.
    void Fight(double seconds);
    /// Throws unless the game is sound, both sides are at strength and the fight is on.
    void CheckFight() const;

    /// Jumps to a height of the world, as far as the camera's bounds allow.
    void LookAt(float y);

private:
    void WriteLocation() const;
    Game::ModelsCtx MakeSave() const;

    int _unitsPerSide;
    int _framesCount = 0;
};

} // namespace Bench
