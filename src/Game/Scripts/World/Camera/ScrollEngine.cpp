/*
 * Adds logging to the kit's scroll engine. UpdateBounds lets the base class take in the new bounds
 * first, and then logs the allowed positions that result.
 */
#include "Game/Scripts/World/Camera/ScrollEngine.h"

#include "engine/Engine.h"

#include <fmt/core.h>

namespace Game {
namespace {

std::string ToText(Core::Vector2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

} // namespace

ScrollEngine::ScrollEngine(const Config& config, Loom::Engine& engine)
    : PelluxUiKit::ScrollEngine(config, engine.Time()), _log(engine.Log()) {}

void ScrollEngine::UpdateBounds(const Core::Rect& bounds) {
    PelluxUiKit::ScrollEngine::UpdateBounds(bounds);
    if (GetConfig().IsPosNegative)
        _log.Info("pos is negative");
    const Core::Rect& allowed = ContentPosBounds();
    // Argument 1 is used twice, so the lower corner is printed both as pos and as min.
    _log.Info(fmt::format("bounds pos h: {0}, pos: {1}, min: {1}, max: {2}", allowed.Height, ToText(allowed.Min()),
                          ToText(allowed.Max())));
}

} // namespace Game
