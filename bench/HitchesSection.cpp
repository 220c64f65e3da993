/*
 * Times single actions that may stall a frame, each together with the capture of the picture that
 * follows it. The rows share one scene and depend on their order, since each starts from the state
 * that the last one left. Steps that only prepare a row run outside its timer.
 */
#include "BusyScene.h"
#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Sections.h"
#include "Timing.h"

namespace Bench {

using namespace Game;

void MeasureHitches(Table& table) {
    BusyScene scene;
    const auto row = [&](std::string_view name, const std::function<void()>& act) {
        const auto frame = [&] {
            act();
            scene.Capture();
        };
        table.Row(name, TimeMs(frame), {"ms", 1});
    };
    // Draws as well as steps, so that work put off by the last action is done before the next row
    // is timed.
    const auto settle = [&] {
        for (int i = 0; i < 30; ++i) {
            scene.Step();
            scene.Capture();
        }
    };

    table.Section("Single frames, drawn in software and read back");
    settle();
    row("an ordinary one, to compare with", [&] { scene.Step(); });
    row("a press, with its hit test", [&] { scene.Press(scene->Device().ScreenSize() / 2.f); });
    scene.Release();
    row("the first sight of the battle", [&] { scene.LookAt(CameraMoveCmd::BeyondAnyBorder); });
    settle();
    row("the save at a pause", [&] { scene.PauseAndResume(); });
    row("a change of location, with its new backdrop", [&] {
        scene.Write<LocChangeCmd>();
        scene.Step();
    });

    scene.RelaunchWith([](ModelGame& game) { game.Player->Ms = 1e9f; });
    settle();
    // Only the release is timed, as it completes the tap that buys.
    scene.Press(scene.ScreenPos(scene.Object("buy_max")));
    row("buying a dorm full of dolls", [&] { scene.Release(); });
    // Without a full dorm, the row above would have timed a lesser purchase.
    if (Count(scene.Snapshot().Dorm->EcsDto->DollsLvls) < scene.Service<LocService>().Loc().Dorm->DollsCountMax)
        throw Exception("the tap did not fill the dorm. {}", scene.Exceptions());
}

} // namespace Bench
