#include "BusyScene.h"
#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Sections.h"
#include "Timing.h"
#include "engine/Render/NullRenderer.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Text/TextLabel.h"
#include "support/Allocations.h"

namespace Bench {
namespace {

using namespace Game;

struct View {
    std::string_view Name;
    float Y;
};

constexpr std::array<View, 3> Views{
    {{"lower", -CameraMoveCmd::BeyondAnyBorder}, {"mid-scroll", 0}, {"upper", CameraMoveCmd::BeyondAnyBorder}}};

/// What a frame may change without making anything: the texts of the scene's objects.
class Census {
public:
    explicit Census(const Scene& scene) : _madeCount(scene.MadeCount()) { Take(scene.Root()); }

    bool HasNothingNewSince(const Census& earlier) const {
        return _madeCount == earlier._madeCount && std::ranges::includes(earlier._texts, _texts);
    }

private:
    void Take(const SceneObject& object) {
        const TextLabel* label = object.FindComponent<TextLabel>();
        _texts[&object] = label ? label->Text() : "";
        for (const auto& child : object.Children())
            Take(*child);
    }

    std::uint64_t _madeCount;
    std::map<const SceneObject*, std::string> _texts;
};

struct Tally {
    int MostDrawCalls = 0;
    int SteadyFrames = 0;
    int SteadyAllocations = 0;
    std::vector<double> PaintMs;
};

Tally Watch(BusyScene& scene, IRenderer& renderer, int framesCount) {
    Tally tally;
    Census before(scene->Scene());
    for (int i = 0; i < framesCount; ++i) {
        scene.RotateUnits();
        double paintMs = 0;
        const int allocations = Testing::CountAllocations([&] {
            scene.Step();
            paintMs = TimeMs([&] { scene->Render().Draw(renderer); });
        });
        tally.PaintMs.push_back(paintMs);
        tally.MostDrawCalls = std::max(tally.MostDrawCalls, scene->Render().DrawCalls());

        Census after(scene->Scene());
        if (after.HasNothingNewSince(before)) {
            ++tally.SteadyFrames;
            tally.SteadyAllocations += allocations;
        }
        before = std::move(after);
    }
    return tally;
}

} // namespace

void MeasureDrawing(Table& table) {
    constexpr int warmUpFrames = 600;
    constexpr int framesCount = 900;

    table.Section("Drawing the busy scene");
    int steadyFrames = 0;
    int steadyAllocations = 0;
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(1080, 2400)}) {
        NullRenderer renderer;
        BusyScene scene(BusyScene::UsualUnitsPerSide, {.ScreenWidth = width, .ScreenHeight = height});
        for (const View& view : Views) {
            scene.LookAt(view.Y);
            Watch(scene, renderer, warmUpFrames);
            const Tally tally = Watch(scene, renderer, framesCount);
            const std::string where = fmt::format("{}x{}, {} view", width, height, view.Name);
            table.Row(where + ": most draw calls", tally.MostDrawCalls, {}, AtMost(25));
            table.Row(where + ": sorting and meshing, median", Percentile(tally.PaintMs, 50), {"ms", 2});
            steadyFrames += tally.SteadyFrames;
            steadyAllocations += tally.SteadyAllocations;
        }
        scene.CheckFight();
    }
    table.Row(fmt::format("allocations in {} frames that create nothing and change no text", steadyFrames),
              steadyAllocations, {}, AtMost(0));
}

} // namespace Bench
