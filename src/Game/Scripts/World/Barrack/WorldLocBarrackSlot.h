#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/TextLabel.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

/// A place in the barrack for one equipped doll.
class WorldLocBarrackSlot final : public Component {
public:
    /// The slot's entity.
    QuorEnt Ent() const { return _ent; }
    void SetEnt(QuorEnt ent) { _ent = ent; }

    void SetUnlocked(bool isUnlocked);
    void ShowReqWave(int reqWaveIdx);
    void HideReqWave();

    /// Where the doll's view stands.
    Vector2 DollPos() const { return GetObject().Position(); }

private:
    LocalizedString _reqWaveLocStr;
    Ref<TextLabel> _reqWaveText;
    Ref<SceneObject> _lockedGO;
    Ref<SceneObject> _unlockedGO;
    QuorEnt _ent;

    CORE_FIELDS(WorldLocBarrackSlot, _reqWaveLocStr, _reqWaveText, _lockedGO, _unlockedGO)
};

} // namespace Game
