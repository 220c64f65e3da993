/*
 * Times the steps of battles of four sizes and reports the median and 99th percentile of each,
 * with limits for the usual size alone.
 */
#include "BusyScene.h"
#include "Sections.h"
#include "Timing.h"

namespace Bench {

void MeasureFrames(Table& table) {
    // With a rotation every 60 frames, 60 of these steps handle a fall. That is 1.7 percent,
    // enough for a slow replacement to show in the 99th percentile.
    constexpr int framesCount = 3600;
    constexpr Unit ms{"ms", 3};

    table.Section("A frame of the busy scene without drawing");
    for (const int unitsPerSide : {10, BusyScene::UsualUnitsPerSide, 100, 300}) {
        BusyScene scene(unitsPerSide);
        std::vector<double> frames;
        for (int i = 0; i < framesCount; ++i) {
            scene.RotateUnits();
            frames.push_back(TimeMs([&] { scene.Step(); }));
        }
        scene.CheckFight();

        const auto ifUsual = [&](Target target) {
            return unitsPerSide == BusyScene::UsualUnitsPerSide ? std::optional(target) : std::nullopt;
        };
        table.Row(fmt::format("{} units a side, median", unitsPerSide), Percentile(frames, 50), ms,
                  ifUsual(AtMost(0.25)));
        table.Row(fmt::format("{} units a side, 99th percentile", unitsPerSide), Percentile(frames, 99), ms,
                  ifUsual(AtMost(1)));
    }
}

} // namespace Bench
