#pragma once

#include "uikit/Scroll/EaseHelper.h"
#include "uikit/Scroll/ScrollEngine.h"

namespace Loom {
class Engine;
class Log;
} // namespace Loom

namespace Game {

namespace EaseHelper = PelluxUiKit::EaseHelper;
namespace ScrollHelper = PelluxUiKit::ScrollHelper;

/// The scroll engine of the world camera. It moves like the kit's, and reports its bounds to the engine's console.
class ScrollEngine final : public PelluxUiKit::ScrollEngine {
public:
    ScrollEngine(const Config& config, Loom::Engine& engine);

    void UpdateBounds(const Core::Rect& bounds) override;

private:
    Loom::Log& _log;
};

} // namespace Game
