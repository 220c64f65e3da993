#pragma once

#include "Game/Scripts/World/Hints/WorldHints.h"
#include "engine/Text/TextLabel.h"

namespace Game {

/// An amount of money in flight.
class WorldMsHint final : public Component {
public:
    void Set(float ms);

private:
    Ref<TextLabel> _msText;

    CORE_FIELDS(WorldMsHint, _msText)
};

/// Shows rewards where they were won.
class WorldMsHints final : public WorldHints {
public:
    void Init(ICtxForWorld& ctx);
    void Launch(float ms, Vector2 worldPos);

    CORE_DERIVED_FIELDS(WorldMsHints, WorldHints)
};

} // namespace Game
