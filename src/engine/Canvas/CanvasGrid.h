#pragma once

#include "engine/Scene/Component.h"

namespace Loom {

/// Keeps its active children in equal cells, row by row from the top left, as many to a row as fit its width.
class CanvasGrid final : public Component {
public:
    void SetCellSize(Vector2 size) { _cellSize = size; }

    /// Places the children now; it happens by itself at the end of each frame.
    void LayOut();

private:
    void OnAnimate() override { LayOut(); }

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};

    CORE_FIELDS(CanvasGrid, _cellSize, _spacing)
};

} // namespace Loom
