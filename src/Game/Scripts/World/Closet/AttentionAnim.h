#pragma once

#include "Game/Scripts/Configs/ConfigUx.h"
#include "engine/Scene/Component.h"
#include "engine/Tweens/Tween.h"

namespace Game {

/// A text that pulses beside a picture that rocks, for as long as something is missing.
class AttentionAnim {
public:
    /// It starts out at rest, and goes with `owner`.
    void Build(const Component& owner, const ConfigUx::AttentionAnimDesc& desc, SceneObject& pulsed,
               SceneObject& rocked);
    /// Turning it on again doesn't restart it; turning it off puts both objects back at rest.
    void SetPlaying(bool isOn);

private:
    Tween _tween;
};

} // namespace Game
