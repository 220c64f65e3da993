/*
 * Packs the items of a holder one after another along one axis, for rows and columns alike.
 * AlignLine picks the start and the gap, and PackFromStart or PackFromEnd walks the items in child
 * order. They measure items by size delta, as GetContentLength does, because placing removes the
 * stretch along the line.
 */
#include "uikit/Layouts/UiLineAligner.h"

namespace PelluxUiKit {

using Core::Vector2;
using Loom::CanvasRect;

namespace {

Vector2 With(Vector2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Both anchors meet at one point on this axis, while the other axis keeps its anchors and
// position.
void Place(CanvasRect& item, int axis, float anchor, float position) {
    item.SetAnchors(With(item.AnchorMin(), axis, anchor), With(item.AnchorMax(), axis, anchor));
    item.SetAnchoredPosition(With(item.AnchoredPosition(), axis, position));
}

/// The length of an item once it is placed, when its anchors no longer stretch it along the line.
float LengthOf(const CanvasRect& item, int axis) {
    return item.SizeDelta()[axis];
}

} // namespace

void UiLineAligner::AlignLine(const Line& line, EPacking packing) {
    const int axis = static_cast<int>(line.Axis);
    CanvasRect& holder = CanvasRect::Of(GetObject());
    const auto spare = [&] { return holder.Size()[axis] - GetContentLength(line); };

    switch (packing) {
    case EPacking::Start: PackFromStart(line, line.OffsetStart, _space); break;
    case EPacking::Middle: PackFromStart(line, spare() / 2, _space); break;
    case EPacking::End: PackFromEnd(line); break;
    case EPacking::Fill: {
        // With one item or none there is no gap to divide by.
        const int gaps = CountItems() - 1;
        PackFromStart(line, line.OffsetStart, gaps > 0 ? spare() / gaps : 0);
        break;
    }
    case EPacking::Resize:
        // The items hang on the start edge, so they are placed before the holder takes its new
        // length. An empty holder shrinks to its two margins, though GetContentLength gives 0 for
        // it.
        holder.SetSizeDelta(With(holder.SizeDelta(), axis, PackFromStart(line, line.OffsetStart, _space)));
        break;
    }
}

float UiLineAligner::GetContentLength(const Line& line) const {
    const int count = CountItems();
    if (count == 0)
        return 0;
    float length = line.OffsetStart + line.OffsetEnd + _space * (count - 1);
    ForEachLayoutItem(GetObject(), _ignoreList,
                      [&](const CanvasRect& item) { length += LengthOf(item, static_cast<int>(line.Axis)); });
    return length;
}

int UiLineAligner::CountItems() const {
    int count = 0;
    ForEachLayoutItem(GetObject(), _ignoreList, [&](const CanvasRect&) { ++count; });
    return count;
}

/// Gives the length of the line up to the end of its margin.
float UiLineAligner::PackFromStart(const Line& line, float start, float gap) {
    float next = start;
    float end = start;
    // With a start of 10, a gap of 5, an end margin of 10 and centred items of 40 and 60, a row
    // puts them at x 30 and 85 and returns 115 + 10 = 125. A column gets the same distances as
    // negative y from the top.
    ForEachLayoutItem(GetObject(), _ignoreList, [&](CanvasRect& item) {
        const float length = LengthOf(item, static_cast<int>(line.Axis));
        if (line.Axis == EAxis::X)
            Place(item, 0, 0, next + item.Pivot().x * length);
        else
            Place(item, 1, 1, -next - (1 - item.Pivot().y) * length);
        end = next + length;
        next = end + gap;
    });
    return end + line.OffsetEnd;
}

void UiLineAligner::PackFromEnd(const Line& line) {
    // Both start from the holder's lower left corner: a column rises inside it, a row extends to the left of it.
    float next = line.OffsetEnd;
    // The first child ends up lowest in a column: with an end margin of 10, a spacing of 5 and
    // centred items of 40 and 60, they sit at y 30 and 85.
    ForEachLayoutItem(GetObject(), _ignoreList, [&](CanvasRect& item) {
        const float length = LengthOf(item, static_cast<int>(line.Axis));
        if (line.Axis == EAxis::X)
            Place(item, 0, 0, -next - item.Pivot().x * length);
        else
            Place(item, 1, 0, next + item.Pivot().y * length);
        next += length + _space;
    });
}

} // namespace PelluxUiKit
