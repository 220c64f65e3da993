#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Render/SpriteView.h"

namespace Game {

/// The bar over a fighter's head, with one segment for each of its levels.
class WorldHealthBar final : public Component {
public:
    void SetLvl(int lvl);
    /// Fills it from the left; `ratio` is not clamped.
    void SetRatio(float ratio);

private:
    Ref<SceneObject> _prefSeparator;
    /// Its width is the bar's.
    Ref<SpriteView> _backSr;
    Ref<SpriteView> _fillerSr;
    std::vector<Ref<SceneObject>> _separators;

    CORE_FIELDS(WorldHealthBar, _prefSeparator, _backSr, _fillerSr)
};

} // namespace Game
