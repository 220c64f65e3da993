#pragma once

#include "engine/Render/DrawGroup.h"

namespace Loom {

/// The root of a piece of interface, whose elements draw in tree order. A disabled canvas hides its whole subtree and
/// takes no presses, while the objects stay active.
///
/// A canvas in the world is an ordinary object, usually scaled by 0.01. One below another canvas is part of that one,
/// unless it overrides sorting; it may be added and destroyed at any time.
///
/// A screen canvas places and scales its own object so that world positions below it are screen pixels, and so that
/// the reference size just fits into the world camera's viewport. Its own rectangle is the whole screen, which makes
/// screen and canvas positions proportional, but its children are anchored to the viewport, clear of the side bars.
class Canvas final : public DrawGroup {
public:
    bool IsScreenSpace() const { return _isScreenSpace; }

    void Modify(DrawState& state) override;
    bool IsHidingSubtree() const override { return !IsEnabled(); }

    /// Takes in a change of the screen or the viewport now; otherwise that happens by itself within the frame.
    void FitToScreen();

private:
    void OnLoaded() override { FitToScreen(); }
    void OnEnable() override { FitToScreen(); }
    void OnUpdate() override { FitToScreen(); }

    /// The part of the screen between the side bars.
    Rect Viewport() const;

    bool _isScreenSpace = false;
    Vector2 _referenceSize{1080, 1920};

    CORE_DERIVED_FIELDS(Canvas, DrawGroup, _isScreenSpace, _referenceSize)
};

} // namespace Loom
