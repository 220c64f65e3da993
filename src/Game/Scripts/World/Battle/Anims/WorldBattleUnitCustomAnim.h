#pragma once

#include "Game/Scripts/EditorExtensions/Marks.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitClipAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpineAnimator.h"

namespace Game {

/// An animation that a unit is asked for by its key. A unit may have any number of them.
class WorldBattleUnitCustomAnim : public Component {
public:
    const std::string& Key() const { return _key; }

    /// Readies what it plays, as the unit is made.
    virtual void Prepare() {}
    virtual float Duration() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;

private:
    std::string _key;

    CORE_FIELDS(WorldBattleUnitCustomAnim, _key)
};

/// A custom animation as a clip.
class WorldBattleUnitCustomClipAnim final : public WorldBattleUnitCustomAnim {
public:
    void Prepare() override { _clip.Prepare(); }
    float Duration() override { return _clip.Duration(); }
    void Play() override { _clip.Play(); }
    void Stop() override { _clip.Stop(); }

private:
    WorldBattleUnitClipAnim _clip;

    CORE_DERIVED_FIELDS(WorldBattleUnitCustomClipAnim, WorldBattleUnitCustomAnim, _clip)
    QUOR_MARKS(WorldBattleUnitCustomClipAnim, Mark("_clip", NoFoldoutAttribute()))
};

/// A custom animation of the skeleton.
class WorldBattleUnitCustomSpineAnim final : public WorldBattleUnitCustomAnim {
public:
    float Duration() override { return _animator.Of(*this).GetAnim(_animName).Duration; }
    void Play() override;
    void Stop() override { _animator.Of(*this).Stop(_animName); }
    /// Sets the time scale of this playing and of every later one.
    void SetSpeedAnim(float speed);

private:
    bool _isLoop = false;
    std::string _animName;

    AnimationEntry _currentEntry;
    float _currentSpeed = 1;
    SpineAnimatorLink _animator;

    CORE_DERIVED_FIELDS(WorldBattleUnitCustomSpineAnim, WorldBattleUnitCustomAnim, _isLoop, _animName)
};

} // namespace Game
