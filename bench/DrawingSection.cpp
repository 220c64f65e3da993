#include "BusyScene.h"
#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Sections.h"
#include "Timing.h"
#include "engine/Render/NullRenderer.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Text/TextLabel.h"
#include "support/Allocations.h"

#include <ranges>

namespace Bench {
namespace {

using namespace Game;

struct View {
    std::string_view Name;
    float Y;
};

constexpr std::array<View, 3> Views{
    {{"lower", -CameraMoveCmd::BeyondAnyBorder}, {"mid-scroll", 0}, {"upper", CameraMoveCmd::BeyondAnyBorder}}};

/// Tells how many textures the atlas has loaded, which is work of its own, as making an object is.
class LoadCountingRenderer final : public NullRenderer {
public:
    TextureId LoadTexture(const std::string& path) override {
        ++LoadsCount;
        return NullRenderer::LoadTexture(path);
    }

    int LoadsCount = 0;
};

/// What a frame may change without making or loading anything: the texts of the scene's objects.
class Census {
public:
    Census(const Scene& scene, const LoadCountingRenderer& renderer)
        : _madeCount(scene.MadeCount()), _loadsCount(renderer.LoadsCount) {
        Take(scene.Root());
    }

    bool HasNothingNewSince(const Census& earlier) const {
        return _madeCount == earlier._madeCount && _loadsCount == earlier._loadsCount &&
               std::ranges::includes(earlier._texts, _texts);
    }

private:
    void Take(const SceneObject& object) {
        const TextLabel* label = object.FindComponent<TextLabel>();
        _texts[&object] = label ? label->Text() : "";
        for (const auto& child : object.Children())
            Take(*child);
    }

    std::uint64_t _madeCount;
    int _loadsCount;
    std::map<const SceneObject*, std::string> _texts;
};

struct Tally {
    int MostDrawCalls = 0;
    int SteadyFrames = 0;
    int SteadyAllocations = 0;
    std::vector<double> PaintMs;
};

Tally Watch(BusyScene& scene, LoadCountingRenderer& renderer, int framesCount) {
    Tally tally;
    Census before(scene->Scene(), renderer);
    for (int i = 0; i < framesCount; ++i) {
        scene.RotateUnits();
        double paintMs = 0;
        const int allocations = Testing::CountAllocations([&] {
            scene.Step();
            paintMs = TimeMs([&] { scene->Render().Draw(renderer); });
        });
        tally.PaintMs.push_back(paintMs);
        tally.MostDrawCalls = std::max(tally.MostDrawCalls, scene->Render().DrawCalls());

        Census after(scene->Scene(), renderer);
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
    constexpr int framesCount = 900;

    table.Section("Drawing the busy scene");
    int steadyFrames = 0;
    int steadyAllocations = 0;
    int loadsWithEveryViewSeen = 0;
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(1080, 2400)}) {
        LoadCountingRenderer renderer;
        BusyScene scene(BusyScene::UsualUnitsPerSide, {.ScreenWidth = width, .ScreenHeight = height});
        // What a frame does for the first time may allocate, such as drawing glyphs new to the glyph cache or meeting
        // a signal pool's largest burst yet. So the scene first goes through its whole cycle, every view in turn while
        // as many units fall as a side has, and only then are frames counted.
        for (const View& view : Views) {
            scene.LookAt(view.Y);
            Watch(scene, renderer, scene.FramesPerCycle() / Count(Views));
        }
        const int loadsBefore = renderer.LoadsCount;
        for (const View& view : Views) {
            scene.LookAt(view.Y);
            const Tally tally = Watch(scene, renderer, framesCount);
            const std::string where = fmt::format("{}x{}, {} view", width, height, view.Name);
            table.Row(where + ": most draw calls", tally.MostDrawCalls, {}, AtMost(25));
            table.Row(where + ": sorting and meshing, median", Percentile(tally.PaintMs, 50), {"ms", 2});
            steadyFrames += tally.SteadyFrames;
            steadyAllocations += tally.SteadyAllocations;
        }
        // And back down through the views, each of which has been out of sight for a while by now.
        for (const View& view : std::views::reverse(Views)) {
            scene.LookAt(view.Y);
            scene->Render().Draw(renderer);
        }
        loadsWithEveryViewSeen += renderer.LoadsCount - loadsBefore;
        scene.CheckFight();
    }
    table.Row("pages loaded after each view of the location was seen", loadsWithEveryViewSeen, {}, AtMost(0));
    // A steady frame makes no object, loads no texture and changes no text, and so has no reason to allocate. Every
    // other frame is left out, as that work may allocate.
    table.Row(fmt::format("allocations in {} frames with no new object, texture or text", steadyFrames),
              steadyAllocations, {}, AtMost(0));
}

} // namespace Bench
