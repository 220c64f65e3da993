#include "uikit/ProgressBar/UiProgressBar.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

#include <utility>

namespace PelluxUiKit {

LOOM_COMPONENT(UiProgressBar)

void UiProgressBar::SetWithoutAnim(float progress) {
    SetUpOnce();
    _progress = Core::Clamp01(progress);
    _tween.Kill();
    _fillerRT->SetSizeDelta(GetFillerSize(_progress));
}

void UiProgressBar::SetWithAnim(float progress) {
    const float change = std::abs(Core::Clamp01(progress) - _progress);
    if (change <= _animThreshold) {
        SetWithoutAnim(progress);
        return;
    }
    SetUpOnce();
    _progress = Core::Clamp01(progress);
    _tween.Kill();
    _tween = GetEngine().Tweens().Resize(*_fillerRT, GetFillerSize(_progress), change / _animSpeed);
}

void UiProgressBar::SetUpOnce() {
    if (std::exchange(_isSetup, true))
        return;
    _maxWidth = _mainRT->Width() - _offsetRight - _widthMin;
    _fillerRT->SetSizeDelta({0, _fillerRT->SizeDelta().y});
}

Core::Vector2 UiProgressBar::GetFillerSize(float progress) const {
    return {_widthMin + _maxWidth * progress, _fillerRT->SizeDelta().y};
}

} // namespace PelluxUiKit
