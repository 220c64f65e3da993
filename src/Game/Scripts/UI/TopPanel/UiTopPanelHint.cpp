/*
 * Plays one reusable animation for each piece of news. BuildTween must run first, as the launches
 * only fill in text and icon and restart that tween.
 */
#include "Game/Scripts/UI/TopPanel/UiTopPanelHint.h"

#include "Game/Scripts/Configs/ConfigEquip.h"
#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

LOOM_COMPONENT(UiTopPanelHint)

void UiTopPanelHint::BuildTween() {
    _canvasGroup->SetAlpha(0);
    Tweens& tweens = GetEngine().Tweens();
    // Ends the tween of an earlier build, so that two never drive the same fader.
    _tween.Kill();
    _tween = tweens.Sequence(*this)
                 .AppendCall([this] { _canvasGroup->GetObject().SetActive(true); })
                 .Append(tweens.Fade(*_canvasGroup, 1, _animAppearDur))
                 .AppendWait(_animShowDur)
                 .Append(tweens.Fade(*_canvasGroup, 0, _animDisappearDur))
                 .Kept()
                 .Paused();
}

void UiTopPanelHint::LaunchWaveStarted(int waveIdx) {
    _hintWaveStartedLocStr.SetVariable("wave", waveIdx);
    Launch(_hintWaveStartedLocStr, {});
}

void UiTopPanelHint::LaunchEquipUnlocked(Asset<ConfigEquipBase> equip) {
    // Whatever is not armor gets the weapon text.
    const bool isArmor = dynamic_cast<const ConfigEquipArmor*>(equip.Get()) != nullptr;
    Launch(isArmor ? _hintArmorUnlockedLocStr : _hintWeaponUnlockedLocStr, equip->HintIcon);
}

void UiTopPanelHint::Launch(const LocalizedString& text, Asset<Sprite> icon) {
    _hintText->Set(text.Text());
    _hintIcon->SetSprite(icon);
    // News without an icon, such as a started wave, hides the image.
    _hintIcon->GetObject().SetActive(static_cast<bool>(icon));
    _aligner->Align();
    _tween.Restart();
}

} // namespace Game
