#pragma once

#include "uikit/Layouts/UiLineAligner.h"

namespace PelluxUiKit {

/// Lays its active children out in a column, whenever its owner asks.
class UiVerticalAligner final : public UiLineAligner {
public:
    /// Bot puts the first child lowest. Fill makes gaps of the spare height, and Resize fits the holder to the column.
    enum class EMode { Top, Middle, Bot, Fill, Resize };
    CORE_NESTED_ENUM(EMode, Top, Middle, Bot, Fill, Resize)

    void Align() { AlignLine(Column(), static_cast<EPacking>(_mode)); }
    float GetContentHeight() const { return GetContentLength(Column()); }

private:
    Line Column() const { return {EAxis::Y, _offsetTop, _offsetBot}; }

    EMode _mode = EMode::Top;
    float _offsetTop = 0;
    float _offsetBot = 0;

    CORE_DERIVED_FIELDS(UiVerticalAligner, UiLineAligner, _mode, _offsetTop, _offsetBot)
};

} // namespace PelluxUiKit
