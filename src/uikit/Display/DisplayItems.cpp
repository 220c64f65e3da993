/*
 * Each item turns the picture's ratio into a fraction between two reference screens, A and B, and
 * blends its two configured values by it. The results go to a camera's size or an object's
 * position, size or scale, and most items also make room for the safe offsets. Align works from
 * the configured values, so it can run again after every refit.
 */
#include "uikit/Display/DisplayItems.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

using Loom::CanvasRect;

LOOM_COMPONENT(DisplayItemCamera)
LOOM_COMPONENT(DisplayItemPosY)
LOOM_COMPONENT(DisplayItemRelativeSize)
LOOM_COMPONENT(DisplayItemScale)
LOOM_COMPONENT(DisplayItemSizeY)

float DisplayItemBase::GetRatioT(float ratio, float screenHeightA, float screenHeightB) {
    // Equal heights would make the divisor below zero.
    if (screenHeightA == screenHeightB)
        throw Core::ArgumentError("both reference screens of a display item are {} high", screenHeightA);
    const float ratioA = ReferenceWidth / screenHeightA;
    const float ratioB = ReferenceWidth / screenHeightB;
    // 0 at screen A and 1 at screen B, whichever is taller; ratios outside the two keep the nearer
    // value.
    return Core::Clamp01((ratio - ratioA) / (ratioB - ratioA));
}

float DisplayItemSized::SizeFor(float ratio) const {
    return Core::Lerp(_sizeA, _sizeB, GetRatioT(ratio, _screenHeightForSizeA, _screenHeightForSizeB));
}

void DisplayItemCamera::Align(float ratio, float, float) {
    GetObject().GetComponent<Loom::Camera>().SetOrthoSize(SizeFor(ratio));
}

void DisplayItemPosY::Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) {
    float y = Core::Lerp(_posA, _posB, GetRatioT(ratio, _screenHeightForPosA, _screenHeightForPosB));
    // Y grows upwards, so an item at the top moves down and one at the bottom moves up.
    if (!_isIgnoreSafeArea)
        y += _isFromTop ? -canvasSafeOffsetTop : canvasSafeOffsetBot;
    CanvasRect& rt = CanvasRect::Of(GetObject());
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, y});
}

void DisplayItemRelativeSize::Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) {
    CanvasRect& rt = CanvasRect::Of(GetObject());
    const Core::Vector2 position = rt.AnchoredPosition();
    const Core::Vector2 sizeDelta = rt.SizeDelta();
    // One edge is placed by the size and safe offset, and the other stays where it is. From the
    // top, with size 100, offset 40 and a rectangle at position 0 with size delta 0, the edges are
    // -140 and 0, giving position -70 and size delta -140.
    const float top = _isFromTop ? -(SizeFor(ratio) + canvasSafeOffsetTop) : position.y + sizeDelta.y / 2;
    const float bottom = _isFromTop ? position.y - sizeDelta.y / 2 : SizeFor(ratio) + canvasSafeOffsetBot;
    rt.SetAnchoredPosition({position.x, (top + bottom) / 2});
    rt.SetSizeDelta({sizeDelta.x, top - bottom});
}

void DisplayItemScale::Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) {
    // Converts the ratio to a height at the reference width, takes off both safe offsets and
    // converts back, so that the scale follows the shape of the safe part alone.
    if (!_isIgnoreSafeArea)
        ratio = ReferenceWidth / (ReferenceWidth / ratio - (canvasSafeOffsetTop + canvasSafeOffsetBot));
    const float t = GetRatioT(ratio, _screenHeightForScaleA, _screenHeightForScaleB);
    GetObject().SetLocalScale(Core::Lerp(_scaleA, _scaleB, t));
}

void DisplayItemSizeY::Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) {
    CanvasRect& rt = CanvasRect::Of(GetObject());
    // Grows by the safe offset of its own side only, and keeps its width.
    rt.SetSizeDelta({rt.SizeDelta().x, SizeFor(ratio) + (_isFromTop ? canvasSafeOffsetTop : canvasSafeOffsetBot)});
}

} // namespace PelluxUiKit
