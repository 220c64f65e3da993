/*
 * Sizes and paints a bullet's view from its config, then switches its main visual between flight
 * and impact. Init pairs channels with colours by index. OnSpawn shows the visual and PlayHit
 * hides it, so that the rest of the object can live on for the delay that PlayHit returns.
 */
#include "Game/Scripts/World/Battle/WorldBattleBullet.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "engine/Particles/ParticleEmitter.h"
#include "engine/Render/SpriteView.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleBullet)

void WorldBattleBullet::Init(const ConfigBattleBullet& config) {
    GetObject().SetLocalScale({config.Scale, config.Scale});
    // Checked before the loop, which indexes Colors by channel and would read past the end if the
    // config had fewer.
    if (config.Colors.size() != _channels.size())
        throw Exception("{} and {} colors count differs", config.AssetName(), GetObject().Name());

    for (int i = 0; i < Count(_channels); ++i) {
        const ColorChannel& channel = _channels[i];
        const Gradient& colors = config.Colors[i];
        switch (channel.Type) {
        case EType::Sprite: channel.Sr->SetColor(colors.FirstColor()); break;
        case EType::PsStartColor: channel.Ps->SetStartColor(colors); break;
        case EType::PsLifetimeColor: channel.Ps->SetColorOverLife(colors); break;
        }
    }
}

void WorldBattleBullet::OnSpawn() {
    if (_mainVisualGO)
        _mainVisualGO->SetActive(true);
}

float WorldBattleBullet::PlayHit() {
    if (_mainVisualGO)
        _mainVisualGO->SetActive(false);
    return _delayBeforeDestroy;
}

} // namespace Game
