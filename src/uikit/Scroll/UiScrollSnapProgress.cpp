/*
 * Gives the image of the current snap step its own sprite and the others the idle one, and does so
 * again only when the step changes.
 */
#include "uikit/Scroll/UiScrollSnapProgress.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiScrollSnapProgress)

void UiScrollSnapProgress::InitImpl() {
    ShowStep(CurrentSnapStep());
}

void UiScrollSnapProgress::OnContentPosChanged() {
    if (const int step = CurrentSnapStep(); step != _currStep)
        ShowStep(step);
}

void UiScrollSnapProgress::ShowStep(int step) {
    _currStep = step;
    for (int i = 0; i < Core::Count(_stepsImgs); ++i)
        _stepsImgs[i]->SetSprite(i == step ? _spriteCurr : _spriteIdle);
}

} // namespace PelluxUiKit
