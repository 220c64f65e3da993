#pragma once

#include "Game/Scripts/EditorExtensions/Marks.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "engine/Particles/ParticleEmitter.h"
#include "engine/Render/DrawGroup.h"
#include "engine/Tweens/Tween.h"

namespace Game {

/// What makes a doll view answer the hand: it rises above everything while held, and bursts when it is merged into.
class WorldDollHandling final : public Component {
public:
    void SetHeld(bool isHeld);
    void PlayLvlUpEffect();

private:
    void ScaleTo(float scale);

    SortingLayer _sortingLayerDefault;
    SortingLayer _sortingLayerDrag;
    Ref<DrawGroup> _sortingGroup;
    Ref<ParticleEmitter> _lvlUpEffectPs;
    /// What swells; it carries no collider.
    Ref<SceneObject> _body;
    float _heldScale = 1;
    /// The body springs back from this after a merge.
    float _lvlUpScale = 1;
    float _scaleDur = 0;
    Tween _tween;

    CORE_FIELDS(WorldDollHandling, _sortingLayerDefault, _sortingLayerDrag, _sortingGroup, _lvlUpEffectPs, _body,
                _heldScale, _lvlUpScale, _scaleDur)
    QUOR_MARKS(WorldDollHandling, Mark("_sortingLayerDefault", SortingLayerIdAttribute()),
               Mark("_sortingLayerDrag", SortingLayerIdAttribute()))
};

/// The view of a doll that can be picked up and merged into. Its origin, by which it is held, is the middle of its
/// body.
class WorldDraggableDoll : public WorldDollBase {
public:
    void OnSpawn(QuorEnt ent) override;
    void OnDragBegin() override { _handling->SetHeld(true); }
    void OnDragEnd() override { _handling->SetHeld(false); }

    void SetLvl(int lvl);
    void PlayLvlUpEffect() { _handling->PlayLvlUpEffect(); }

protected:
    using WorldDollBase::WorldDollBase;

private:
    Ref<WorldDollHandling> _handling;

    CORE_DERIVED_FIELDS(WorldDraggableDoll, WorldDollBase, _handling)
};

} // namespace Game
