#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/SceneObject.h"

namespace Loom {
class DataNode;
class SpriteView;
} // namespace Loom

namespace Game {

class ICtxForWorld;
class WorldLocBattleProgress;
class WorldLocEnemyCamp;

/// The battlefield of a location: its bounds, the points where units come and go, the camp and the wave display.
class WorldLocBattle final : public Component {
public:
    void Init(ICtxForWorld& ctx);

    /// Units are never pushed out of it.
    Rect Bounds() const;
    WorldLocEnemyCamp& EnemyCamp() const { return *_enemyCamp; }

    void SetWave(int waveIdx, int lastWaveIdx);
    void SetWaveProgress(float progress, bool isFirstWave, bool isLastWave);

    /// Gives the player's spawn points in turn.
    Vector2 GeneratePlayerUnitsSpawnPos();
    /// Where enemies appear, and where they vanish when they go home.
    Vector2 EnemyUnitsSpawnPos() const { return _enemyUnitsSpawnPoint->Position(); }
    /// Where they walk before they pick a fight.
    Vector2 EnemyUnitsArrivePos() const { return _enemyUnitsArrivePoint->Position(); }
    Vector2 EnemyUnitsDepartPos() const { return _enemyUnitsDepartPoint->Position(); }

    void AfterRead(const DataNode& node) const;

private:
    Ref<WorldLocBattleProgress> _progress;
    Ref<SpriteView> _boundsHolder;
    std::vector<Ref<SceneObject>> _playerUnitsSpawnPoints;
    Ref<SceneObject> _enemyUnitsSpawnPoint;
    Ref<SceneObject> _enemyUnitsArrivePoint;
    Ref<SceneObject> _enemyUnitsDepartPoint;
    Ref<WorldLocEnemyCamp> _enemyCamp;

    int _nextBattlePlayerUnitSpawnPointIdx = 0;

    CORE_FIELDS(WorldLocBattle, _progress, _boundsHolder, _playerUnitsSpawnPoints, _enemyUnitsSpawnPoint,
                _enemyUnitsArrivePoint, _enemyUnitsDepartPoint, _enemyCamp)
};

} // namespace Game
