#pragma once

#include "Game/Scripts/Common.h"

namespace Loom {
class Scene;
}

namespace Game {

struct ConfigsCtx;
struct ModelGame;
struct ModelGameStats;

/// A save may decode and still not fit the game: it was damaged, edited, or written under another configuration. These
/// clamp or drop what does not fit, log an error for each, and keep the rest, so that services and systems can trust
/// the model.
namespace SaveCheck {

/// No more battle units than this are restored, which also keeps the power of all dolls within an int.
inline constexpr int MaxBattleDollsCount = 1000;

/// For a game that was loaded, with all its records present. The location is measured in `scene`.
void Repair(ModelGame& game, const ConfigsCtx& configs, Scene& scene);
void Repair(ModelGameStats& stats);

} // namespace SaveCheck
} // namespace Game
