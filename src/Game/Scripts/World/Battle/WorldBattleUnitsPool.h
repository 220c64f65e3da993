#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Template.h"

namespace Game {

class ICtxForWorld;
class WorldBattleUnit;

/// Makes and destroys the views of units. They hang under it, and so outlast a location.
class WorldBattleUnitsPool final : public Component {
public:
    void Init(ICtxForWorld& ctx) { _ctx = &ctx; }

    WorldBattleUnit& SpawnUnit(const Template<WorldBattleUnit>& pref, Vector2 pos);
    void DestroyUnit(WorldBattleUnit& unit);

private:
    ICtxForWorld* _ctx = nullptr;

    CORE_FIELDS(WorldBattleUnitsPool)
};

} // namespace Game
