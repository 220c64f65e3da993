#pragma once

#include "engine/Scene/Component.h"

namespace Loom {

class DataNode;

/// The rectangle of an interface element, laid out in the rectangle of its parent object.
///
/// The two anchors are fractions of the parent's rectangle and span a box. The element is as large as that box plus
/// the size delta, and its pivot, which is its object's origin, lies at the anchored position from the same point of
/// the box. Every change takes effect at once, also for the children; moving the object moves the anchored position.
class CanvasRect final : public Component {
public:
    /// The rectangle of `object`, which gets an empty one when it has none.
    static CanvasRect& Of(SceneObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return _sizeDelta; }

    /// Each of these keeps the other values, so the element may move.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);

    /// The rectangle in the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.Width; }
    float Height() const { return _rect.Height; }

    /// The box around the rectangle in the world. The world of a screen canvas is the screen, in pixels.
    Rect WorldBounds() const;
    /// A point of that world in the object's own space.
    Vector2 WorldToLocal(Vector2 point) const;

    void ReadFrom(const DataNode& node);

private:
    friend class Canvas;

    void OnLoaded() override;

    /// Keeps the children inside `area`, given in fractions of this rectangle.
    void SetChildArea(const Rect& area);
    Rect ParentArea() const;
    void LayOut();
    void LayOutChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{0, 0};
    Rect _childArea{0, 0, 1, 1};

    Rect _rect;
    /// Where an anchored position of zero puts the pivot, in the parent's space.
    Vector2 _anchorPoint{0, 0};
    /// As last set, so that it reads back without rounding while nothing else has moved the object.
    Vector2 _anchoredPosition{0, 0};
};

} // namespace Loom
