#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"
#include "engine/Tweens/Tween.h"

namespace Game {

/// A pulsing finger that points at a button.
class UiTutorialElementFinger : public Component {
public:
    /// Does nothing while the finger is already shown.
    void Show();
    void Hide();

private:
    Ref<SceneObject> _fingerGO;
    Tween _tween;

    CORE_FIELDS(UiTutorialElementFinger, _fingerGO)
};

} // namespace Game
