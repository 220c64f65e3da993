#pragma once

#include "core/Ref.h"
#include "core/Reflection.h"

#include <optional>
#include <vector>

namespace Loom {
class Canvas;
class CanvasHitTester;
class CanvasMask;
class DataNode;
} // namespace Loom

namespace PelluxUiKit {

class UiScrollView;

/// Shows and hides a screen by switching the components that draw it and take its input. Its objects stay active.
class UiCanvasShower {
public:
    /// Nothing until the first SetShown.
    std::optional<bool> IsShown() const { return _isShown; }
    void SetShown(bool isOn);

    void ReadFrom(const Loom::DataNode& node);

private:
    std::vector<Core::Ref<Loom::Canvas>> _canvases;
    std::vector<Core::Ref<Loom::CanvasHitTester>> _raycasters;
    std::vector<Core::Ref<UiScrollView>> _scrolls;
    std::vector<Core::Ref<Loom::CanvasMask>> _masks;
    std::optional<bool> _isShown;

    CORE_FIELDS(UiCanvasShower, _canvases, _raycasters, _scrolls, _masks)
};

} // namespace PelluxUiKit
