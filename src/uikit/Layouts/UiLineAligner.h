#pragma once

#include "uikit/Layouts/LayoutItems.h"

namespace PelluxUiKit {

/// What the horizontal and the vertical aligner share. A line starts at the left or at the top of its holder.
class UiLineAligner : public Loom::Component {
protected:
    enum class EAxis { X, Y };
    /// The modes of both aligners, in their order.
    enum class EPacking { Start, Middle, End, Fill, Resize };

    /// The axis of a line, and its margins inside the holder.
    struct Line {
        EAxis Axis;
        float OffsetStart;
        float OffsetEnd;
    };

    /// Lays the children out once.
    void AlignLine(const Line& line, EPacking packing);
    /// The children with their gaps and both margins; 0 without children.
    float GetContentLength(const Line& line) const;

private:
    int CountItems() const;
    float PackFromStart(const Line& line, float start, float gap);
    void PackFromEnd(const Line& line);

    float _space = 0;
    IgnoreList _ignoreList;

    CORE_FIELDS(UiLineAligner, _space, _ignoreList)
};

} // namespace PelluxUiKit
