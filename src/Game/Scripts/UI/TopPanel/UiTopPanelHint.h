#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Canvas/CanvasFader.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Tweens/Tween.h"
#include "uikit/Layouts/UiHorizontalAligner.h"
#include "uikit/Layouts/UiText.h"

namespace Game {

struct ConfigEquipBase;

/// A line of news under the top panel, which fades in, stays a while and fades out.
class UiTopPanelHint final : public Component {
public:
    void Init() { BuildTween(); }
    /// Hides the line and prepares its animation.
    void BuildTween();

    bool IsShowing() const { return _tween.IsPlaying(); }
    /// Each of these replaces whatever is showing.
    void LaunchWaveStarted(int waveIdx);
    void LaunchEquipUnlocked(Asset<ConfigEquipBase> equip);

private:
    void Launch(const LocalizedString& text, Asset<Sprite> icon);

    /// Has the variable "wave".
    LocalizedString _hintWaveStartedLocStr;
    LocalizedString _hintArmorUnlockedLocStr;
    LocalizedString _hintWeaponUnlockedLocStr;
    float _animAppearDur = 0;
    float _animShowDur = 0;
    float _animDisappearDur = 0;
    Ref<UiText> _hintText;
    Ref<CanvasImage> _hintIcon;
    Ref<CanvasFader> _canvasGroup;
    Ref<UiHorizontalAligner> _aligner;
    Tween _tween;

    CORE_FIELDS(UiTopPanelHint, _hintWaveStartedLocStr, _hintArmorUnlockedLocStr, _hintWeaponUnlockedLocStr,
                _animAppearDur, _animShowDur, _animDisappearDur, _hintText, _hintIcon, _canvasGroup, _aligner)
};

} // namespace Game
