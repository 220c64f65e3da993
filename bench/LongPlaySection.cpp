/*
 * Follows the heap through two hours of scripted play and then through many forced changes of
 * location, to tell lasting growth from what is loaded once. Every figure is a difference between
 * two heap readings. Frames go to a renderer that draws nothing, so the game's drawing code still
 * runs.
 */
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Sections.h"
#include "engine/Render/NullRenderer.h"
#include "engine/Render/RenderSystem.h"
#include "playthrough/ScriptedPlayer.h"

#include <malloc.h>

namespace Bench {
namespace {

using namespace Game;

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

} // namespace

void MeasureLongPlay(Table& table) {
    constexpr Unit megabytes{"MB", 1};
    constexpr int stretchMinutes = 30;

    const double heapBefore = HeapMegabytes();
    NullRenderer renderer;
    // The driver would keep every analytics event that is logged.
    GameDriver game({.IsTutorialOn = true,
                     .IsShippedContent = true,
                     .Settings = R"("ModulesSettings": {"IsAnalyticsDummyOn": false})"});
    Playthrough::ScriptedPlayer player(game);
    const auto drawAndGoOn = [&] {
        game->Render().Draw(renderer);
        // False tells the player that its goal is not reached, so it plays the whole stretch.
        return false;
    };

    table.Section("The heap while the scripted player plays, without textures");
    double heapAtHalfTime = 0;
    for (int minutes = stretchMinutes; minutes <= 120; minutes += stretchMinutes) {
        player.PlayUntil(drawAndGoOn, stretchMinutes * 60);
        if (!game.Exceptions().empty())
            throw Exception("the game has thrown: {}", game.Exceptions());
        const ModelLoc& loc = game.Model().Loc.value();
        table.Row(
            fmt::format("after {} minutes and {} changes of location", minutes, loc.LocIdx - 1 + loc.RestartsCount),
            HeapMegabytes() - heapBefore, megabytes);
        if (minutes == 60)
            heapAtHalfTime = HeapMegabytes();
    }
    table.Row("growth in the second hour", HeapMegabytes() - heapAtHalfTime, megabytes, AtMost(2));

    const auto changeLocation = [&](int times) {
        for (int i = 0; i < times; ++i) {
            game.Write<LocChangeCmd>();
            game.Wait(1);
            drawAndGoOn();
        }
        return HeapMegabytes();
    };
    // The first ten changes load what later ones reuse, and so stay out of the growth. The limit
    // then leaves each of the 200 about 500 bytes.
    const double heapWithAllSeen = changeLocation(10);
    table.Row("growth over 200 more changes of location", changeLocation(200) - heapWithAllSeen, megabytes,
              AtMost(0.1));
}

} // namespace Bench
