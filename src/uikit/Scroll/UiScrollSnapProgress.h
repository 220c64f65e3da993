#pragma once

#include "engine/Canvas/CanvasImage.h"
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

namespace PelluxUiKit {

/// A row of dots, one for each horizontal snap step, in which that of the current step stands out.
class UiScrollSnapProgress final : public UiScrollViewPeripheralBase {
    void InitImpl() override;
    void OnContentPosChanged() override;

    void ShowStep(int step);

    Loom::Asset<Loom::Sprite> _spriteIdle;
    Loom::Asset<Loom::Sprite> _spriteCurr;
    std::vector<Core::Ref<Loom::CanvasImage>> _stepsImgs;
    int _currStep = 0;

    CORE_FIELDS(UiScrollSnapProgress, _spriteIdle, _spriteCurr, _stepsImgs)
};

} // namespace PelluxUiKit
