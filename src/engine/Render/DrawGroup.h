#pragma once

#include "engine/Render/SortingLayer.h"
#include "engine/Scene/Component.h"

namespace Loom {

/// What an object's drawables inherit from the objects above them.
struct DrawState {
    float Alpha = 1;
    /// From the world into the world: moves what is drawn, but not where the objects are.
    Affine Distortion;
    /// Nothing shows outside it. In the same space as the objects' world positions.
    std::optional<Rect> Clip;
    /// World positions are screen pixels from the lower left, and no camera applies.
    bool IsScreenSpace = false;
    /// The members of the nearest group draw in tree order, whatever their layers and orders.
    bool IsTreeOrdered = false;

    /// Narrows the clip to what also lies in `rect`.
    void ClipTo(const Rect& rect);
};

/// A component that, while live, changes how its object and everything below it is drawn.
class DrawModifier : public Component {
public:
    /// Called whenever the scene is sorted, parents first. It must not change the tree.
    virtual void Modify(DrawState& state) = 0;
    /// Whether nothing on or below its object is drawn. Asked of a disabled modifier as well.
    virtual bool IsHidingSubtree() const { return false; }
};

/// Sorts its object and everything below it as one thing, at the object's position; inside, the members sort among
/// themselves. A group inside another is one of its members, unless it overrides sorting: then it takes its place
/// in the whole scene by its own layer and order, and leaves the clip behind.
class DrawGroup : public DrawModifier {
public:
    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer) { _layer = layer; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    bool IsOverridingSorting() const { return _isOverridingSorting; }
    void SetOverridingSorting(bool isOverriding) { _isOverridingSorting = isOverriding; }

    void Modify(DrawState& state) override { state.IsTreeOrdered = false; }

private:
    SortingLayer _layer;
    int _order = 0;
    bool _isOverridingSorting = false;

    CORE_FIELDS(DrawGroup, _layer, _order, _isOverridingSorting)
};

} // namespace Loom
