#pragma once

namespace Game {

/// What caused a change of money or of a resource.
enum class ESource { Dorm, Mine, Closet, BattleUnits, BattleWave, Tutorial, QA };

} // namespace Game
