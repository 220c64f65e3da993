#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

namespace PelluxUiKit {

/// A vertical bar whose marker shows how much of the content is in view, and which part.
class UiScrollViewBar final : public UiScrollViewPeripheralBase {
    void InitImpl() override;
    void OnUpdateSizes() override;
    void OnContentPosChanged() override;

    Core::Ref<Loom::CanvasRect> _barRt;
    Core::Ref<Loom::CanvasRect> _pointerRt;
    /// Half the marker's travel.
    float _limitPosY = 0;

    CORE_FIELDS(UiScrollViewBar, _barRt, _pointerRt)
};

} // namespace PelluxUiKit
