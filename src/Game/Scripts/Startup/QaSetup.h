#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

class GameCtx;

/// The testers' cheats. They act between two runs, and announce each change as the game itself would.
class QaSetup final : public Component {
public:
    /// Turns the scene's debug console on and gives it the tab of cheats.
    void Setup();

    /// Neither of these takes more than the player has.
    void ChangeMs(float ms);
    void ChangeAllRes(int count);

    void KillEnemies();
    /// Does nothing once the camp has fallen.
    void SetEnemyCampHealth(float healthAmount);
    /// Kills the enemies on the field; with none there, passes the wave.
    void PassWave();

private:
    GameCtx& Ctx();
    std::vector<QuorEnt> FindEnemies();
    void SetHealth(QuorEnt ent, float healthAmount);

    Ref<GameCtx> _ctx;

    CORE_FIELDS(QaSetup)
};

} // namespace Game
