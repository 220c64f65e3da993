#pragma once

#include "engine/Animation/Clip.h"
#include "engine/Scene/Component.h"

namespace Loom {

/// Plays a Clip on its object and those below it. An object's place at rest is where it stood when a clip of this
/// player, or one prepared for it, first named it.
class ClipPlayer final : public Component {
public:
    /// The clip that Play plays; it may be empty.
    Asset<Clip> GetClip() const { return _clip; }
    /// Another clip stops the player, at time 0. One that names a missing object is a KeyError.
    void SetClip(Asset<Clip> clip);
    /// Takes in the objects that a clip names, as its SetClip would, but keeps the present clip. Called as the player
    /// is made, it leaves that clip's first SetClip no object to take in.
    void Prepare(Asset<Clip> clip);

    /// Plays from the start, also when it is playing already. Without a clip it does nothing.
    void Play();
    /// Leaves the objects as they stand.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// Goes to a share of the clip, from 0 for its first frame to 1 for its last. The objects follow at the next
    /// Sample.
    void SetProgress(float progress);
    /// Poses the objects for the present time. A playing clip does so every frame.
    void Sample();

    void AfterRead(const DataNode& node);

private:
    struct Target {
        Ref<SceneObject> Object;
        Placement Rest;
        /// The present clip's track for the object, if it has one.
        const Clip::Track* Track = nullptr;
    };

    void OnEnable() override;
    void OnAnimate() override;

    SceneObject* FindObject(const std::string& path) const;
    /// The target of an object that `clip` names, taken in if it is new.
    Target& TargetOf(const std::string& path, const Clip& clip);
    void Bind();

    Asset<Clip> _clip;
    bool _isLooping = false;
    bool _isPlayedOnEnable = false;
    CORE_FIELDS(ClipPlayer, _clip, _isLooping, _isPlayedOnEnable)

    std::vector<Target> _targets;
    float _time = 0;
    bool _isPlaying = false;
    bool _isBound = false;
};

} // namespace Loom
