#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Loom {
class ParticleEmitter;
class SpriteView;
} // namespace Loom

namespace Game {

struct ConfigBattleBullet;

/// The root of a bullet's template. It points right.
class WorldBattleBullet final : public Component {
public:
    enum class EType { Sprite, PsStartColor, PsLifetimeColor };
    CORE_NESTED_ENUM(EType, Sprite, PsStartColor, PsLifetimeColor)

    /// A part that takes one of the config's colours.
    struct ColorChannel {
        EType Type = EType::Sprite;
        Ref<SpriteView> Sr;
        Ref<ParticleEmitter> Ps;

        CORE_FIELDS(ColorChannel, Type, Sr, Ps)
    };

    /// Takes its size and colours from the config; throws unless that has one colour for each channel.
    void Init(const ConfigBattleBullet& config);
    void OnSpawn();
    /// Hides the bullet itself, and returns the seconds that its trail needs to fade.
    float PlayHit();

private:
    std::vector<ColorChannel> _channels;
    float _delayBeforeDestroy = 0;
    Ref<SceneObject> _mainVisualGO;

    CORE_FIELDS(WorldBattleBullet, _channels, _delayBeforeDestroy, _mainVisualGO)
};

} // namespace Game
