#pragma once

#include "Game/Scripts/World/Hints/WorldHints.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"

namespace Game {

struct ConfigResType;

/// One earning of a miner in flight: its resource and its money.
class WorldMineHint final : public Component {
public:
    void Set(Asset<ConfigResType> resType, int resCount, float ms);

private:
    Ref<CanvasImage> _resImg;
    Ref<TextLabel> _resText;
    Ref<TextLabel> _msText;

    CORE_FIELDS(WorldMineHint, _resImg, _resText, _msText)
};

/// Shows earnings over the dolls that mined them.
class WorldMinesHints final : public WorldHints {
public:
    void Init(ICtxForWorld& ctx);
    void Launch(Asset<ConfigResType> resType, int resCount, float ms, Vector2 worldPos);

    CORE_DERIVED_FIELDS(WorldMinesHints, WorldHints)
};

} // namespace Game
