#pragma once

#include "uikit/Layouts/UiLineAligner.h"

namespace PelluxUiKit {

/// Lays its active children out in a row, whenever its owner asks.
class UiHorizontalAligner final : public UiLineAligner {
public:
    /// Right runs leftwards from the holder's left edge, and is meant for children with their pivot in the middle.
    /// Fill makes gaps of the spare width, and Resize fits the holder to the row.
    enum class EMode { Left, Middle, Right, Fill, Resize };
    CORE_NESTED_ENUM(EMode, Left, Middle, Right, Fill, Resize)

    void Align() { AlignLine(Row(), static_cast<EPacking>(_mode)); }
    float GetContentWidth() const { return GetContentLength(Row()); }

private:
    Line Row() const { return {EAxis::X, _offsetLeft, _offsetRight}; }

    EMode _mode = EMode::Left;
    float _offsetLeft = 0;
    float _offsetRight = 0;

    CORE_DERIVED_FIELDS(UiHorizontalAligner, UiLineAligner, _mode, _offsetLeft, _offsetRight)
};

} // namespace PelluxUiKit
