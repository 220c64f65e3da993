#pragma once

#include "Game/Scripts/Common.h"
#include "core/Math.h"
#include "engine/Assets/Asset.h"

namespace Game {

/// The settings of the small animations.
struct ConfigUx : AssetBase {
    /// An amount that floats up from where it was earned, then shrinks away.
    struct HintAnimDesc {
        Vector2 StartPosOffset;
        Vector2 EndPosOffset;
        float ShowScale = 0;
        /// Seconds before it begins to shrink.
        float AppearDur = 0;
        float DisappearDur = 0;

        CORE_FIELDS(HintAnimDesc, StartPosOffset, EndPosOffset, ShowScale, AppearDur, DisappearDur)
    };

    /// A text that pulses beside a picture that wobbles, to point out what is missing.
    struct AttentionAnimDesc {
        float PulseScale = 0;
        float PulseDur = 0;
        float RotAngle = 0;
        float RotDur = 0;

        CORE_FIELDS(AttentionAnimDesc, PulseScale, PulseDur, RotAngle, RotDur)
    };

    using WorldMineHintAnimDesc = HintAnimDesc;
    using WorldMsHintAnimDesc = HintAnimDesc;
    using ClosetEquipLockedAnimDesc = AttentionAnimDesc;
    using ClosetResNotEnoughAnimDesc = AttentionAnimDesc;

    WorldMineHintAnimDesc WorldMineHintAnim;
    WorldMsHintAnimDesc WorldMsHintAnim;
    ClosetEquipLockedAnimDesc ClosetEquipLockedAnim;
    ClosetResNotEnoughAnimDesc ClosetResNotEnoughAnim;

    CORE_FIELDS(ConfigUx, WorldMineHintAnim, WorldMsHintAnim, ClosetEquipLockedAnim, ClosetResNotEnoughAnim)
};

} // namespace Game
