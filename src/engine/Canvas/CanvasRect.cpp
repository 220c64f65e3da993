/*
 * Works out an object's rectangle from its parent's, and keeps the object's local position in
 * step. The anchors pick a box in the parent's child area, the size delta is added to that box's
 * size, and the pivot is the point of the rectangle that lies on the object's origin. Changes take
 * effect at once and go down the tree through LayOutChildren, as far as rectangles really change.
 */
#include "engine/Canvas/CanvasRect.h"

#include "engine/Scene/ComponentType.h"

#include <utility>

namespace Loom {
namespace {

enum class EStretch { None, X, Y, Both };
CORE_ENUM(EStretch, None, X, Y, Both)

/// A rectangle as templates write it. Its anchored position is its object's "position".
struct AuthoredRect {
    Vector2 _anchor{0.5f, 0.5f};
    EStretch _stretch = EStretch::None;
    // Each of these, when given, replaces what _anchor and _stretch yield for its corner.
    std::optional<Vector2> _anchorMin;
    std::optional<Vector2> _anchorMax;
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _size{0, 0};

    /// The anchor, with `edge` in its place on each stretched axis.
    Vector2 AnchorOr(float edge) const {
        // Stretch X with anchor (0.5, 1) gives (0, 1) for edge 0 and (1, 1) for edge 1: the full
        // width along the top.
        return {_stretch == EStretch::X || _stretch == EStretch::Both ? edge : _anchor.x,
                _stretch == EStretch::Y || _stretch == EStretch::Both ? edge : _anchor.y};
    }

    CORE_FIELDS(AuthoredRect, _anchor, _stretch, _anchorMin, _anchorMax, _pivot, _size)
};

Rect PartOf(const Rect& whole, Vector2 minFraction, Vector2 maxFraction) {
    // Equal fractions give a box without size, which is a single anchor point.
    const Vector2 min = whole.Min() + whole.Size() * minFraction;
    const Vector2 size = whole.Size() * (maxFraction - minFraction);
    return {min.x, min.y, size.x, size.y};
}

} // namespace

LOOM_COMPONENT(CanvasRect)

CanvasRect& CanvasRect::Of(SceneObject& object) {
    CanvasRect* rect = object.FindComponent<CanvasRect>();
    return rect ? *rect : object.AddComponent<CanvasRect>();
}

Vector2 CanvasRect::AnchoredPosition() const {
    const Vector2 position = GetObject().LocalPosition();
    // The object may have been moved directly, so its position decides. While that is still what
    // was last set, the stored value is returned, free of the rounding that a subtraction could
    // bring.
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void CanvasRect::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    LayOut();
}

void CanvasRect::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    LayOut();
}

void CanvasRect::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    if (GetObject().LocalPosition() != _anchorPoint + position)
        GetObject().SetLocalPosition(_anchorPoint + position);
}

void CanvasRect::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta)
        LayOut();
}

Rect CanvasRect::WorldBounds() const {
    return GetObject().ToWorld().MapBounds(_rect);
}

Vector2 CanvasRect::WorldToLocal(Vector2 point) const {
    return GetObject().ToWorld().Inverse().MapPoint(point);
}

void CanvasRect::ReadFrom(const DataNode& node) {
    const auto authored = ReadAs<AuthoredRect>(node);
    // Pivot and size are assigned directly, so that the layout runs once, in SetAnchors, with all
    // values in place.
    _pivot = authored._pivot;
    _sizeDelta = authored._size;
    SetAnchors(authored._anchorMin.value_or(authored.AnchorOr(0)), authored._anchorMax.value_or(authored.AnchorOr(1)));
}

void CanvasRect::OnLoaded() {
    LayOut();
}

void CanvasRect::SetChildArea(const Rect& area) {
    if (std::exchange(_childArea, area) != area)
        LayOutChildren();
}

Rect CanvasRect::ParentArea() const {
    const SceneObject* parentObject = GetObject().Parent();
    const CanvasRect* parent = parentObject ? parentObject->FindComponent<CanvasRect>() : nullptr;
    // Without a parent rectangle the area is empty, so the size delta alone makes the size.
    return parent ? PartOf(parent->_rect, parent->_childArea.Min(), parent->_childArea.Max()) : Rect();
}

void CanvasRect::LayOut() {
    // Has to be read before _anchorPoint changes, as it is measured from the old one. Setting it
    // again below moves the object along with its anchors.
    const Vector2 anchoredPosition = AnchoredPosition();
    const Rect box = PartOf(ParentArea(), _anchorMin, _anchorMax);
    _anchorPoint = box.Min() + box.Size() * _pivot;
    SetAnchoredPosition(anchoredPosition);

    // In a 200x100 area at (0, 0), anchors (0, 0) to (1, 1), a centred pivot and a size delta of
    // (-20, -20) put the anchor point at (100, 50) and give a 180x80 rectangle from (-90, -40).
    const Vector2 size = box.Size() + _sizeDelta;
    const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    // The children depend on this rectangle, not on the object's position, so a mere move stops
    // here.
    if (std::exchange(_rect, rect) != rect)
        LayOutChildren();
}

void CanvasRect::LayOutChildren() {
    // A child without a rectangle ends the walk: ParentArea looks no further than the direct
    // parent either.
    for (const auto& child : GetObject().Children())
        if (CanvasRect* rect = child->FindComponent<CanvasRect>())
            rect->LayOut();
}

} // namespace Loom
