#pragma once

#include "Table.h"

#include <string_view>

namespace Bench {

/// The ECS's basic operations, for each entity.
void MeasureEcs(Table& table);
/// Runs the passes of one benchmark of the ECS in a run under callgrind, which MeasureEcs starts to count them.
void CountEcsPasses(std::string_view benchmark);
/// A frame of the busy scene without drawing, at several sizes of the fight.
void MeasureFrames(Table& table);
/// Allocations and draw calls of the busy scene.
void MeasureDrawing(Table& table);
/// The rare frames that do much more than the others.
void MeasureHitches(Table& table);
/// The real program on a virtual desktop, with the busy scene as its save.
void MeasureWindow(Table& table);
/// The heap during long play.
void MeasureLongPlay(Table& table);

} // namespace Bench
