#pragma once

#include "Game/Scripts/World/Closet/AttentionAnim.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"
#include "uikit/Buttons/UiButton.h"

namespace Game {

class ICtxForWorld;
struct ConfigEquipBase;

/// Shows the picked armor or weapon between a previous and a next button.
class WorldLocClosetEquip final : public Component {
public:
    void Init(ICtxForWorld& ctx, std::function<void()> cbPrev, std::function<void()> cbNext);
    /// An item that is not available yet rocks above the wave that opens it.
    void Set(Asset<ConfigEquipBase> equip, bool isUnlocked, int reqWaveIdx);

private:
    LocalizedString _reqWaveLocStr;
    Ref<CanvasImage> _equipImg;
    Ref<TextLabel> _reqWaveText;
    Ref<UiButton> _prevBtn;
    Ref<UiButton> _nextBtn;
    AttentionAnim _tweenLocked;

    CORE_FIELDS(WorldLocClosetEquip, _reqWaveLocStr, _equipImg, _reqWaveText, _prevBtn, _nextBtn)
};

} // namespace Game
