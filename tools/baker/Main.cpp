// Turns the authored assets into the ones the program loads: data is copied, and SVGs become atlases.

#include "AtlasPlan.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <future>

namespace Baker {
namespace {

using Json = nlohmann::ordered_json;
using Jobs = std::vector<std::function<void()>>;

/// Sprites are authored for a screen of this width.
constexpr int DesignWidth = 1080;
/// Close enough together that bilinear filtering never has to shrink a sprite by more than a third.
constexpr std::array Percents{50, 75, 100};

// Workers draw job numbers from one atomic counter, so a long job holds up only its own worker.
// The extra one leaves a worker even when hardware_concurrency gives 0; 3 jobs get at most 3
// workers, and no jobs get none.
void RunOnAllCores(const Jobs& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<std::size_t>(std::thread::hardware_concurrency() + 1, jobs.size()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t job; (job = next++) < jobs.size();)
                jobs[job]();
        });
    }
    // Rethrows a job's exception. The futures still left then wait for their threads as they are
    // destroyed, which happens before the counter that those threads use is gone.
    for (auto& worker : workers)
        worker.get();
}

/// The engine's Sprite, whose y goes up.
std::string SpriteJson(const SpriteSource& sprite, int frame) {
    const auto [left, top, right, bottom] = sprite.Border;
    // A pivot 25 pixels below the top of a picture 100 high becomes 0.75, measured from the
    // bottom.
    return Json{{"PixelSize", {sprite.Width, sprite.Height}},
                {"Pivot", {sprite.Pivot[0] / sprite.Width, 1 - sprite.Pivot[1] / sprite.Height}},
                {"Border", {{"Left", left}, {"Bottom", bottom}, {"Right", right}, {"Top", top}}},
                {"Frame", frame}}
        .dump();
}

void BakeAtlases(std::span<const SpriteSource> sprites, OutputFolder& output, const fs::path& cache) {
    std::vector<AtlasPlan> plans;
    // The jobs refer into these plans, so all are built before the first job: a vector that grew
    // later would move them.
    for (const int percent : Percents)
        plans.emplace_back(sprites, percent);

    Jobs rasterising;
    Jobs composing;
    Json index;
    for (const AtlasPlan& plan : plans) {
        for (int page = 0; page < std::ssize(plan.Pages); ++page) {
            // Claimed before the test, so that RemoveTheRest spares a page that is there already.
            // Such a page isn't composed again.
            const fs::path path = output.Claim(plan.Pages[page].File);
            if (fs::exists(path))
                continue;
            if (page > 0 && plan.Pages[page].IsShared)
                fmt::print(stderr, "warning: at {}% the sprites overflow onto another page, which costs draw calls\n",
                           plan.Percent);
            for (const AtlasPlan::Place& place : plan.Places)
                if (place.Page == page)
                    rasterising.push_back([&] { place.Sprite->Rasterise(plan.Percent, cache); });
            // The page number and path are copied, as they are gone by the time the job runs.
            composing.push_back([&, page, path] { WriteFile(path, plan.Compose(page, cache)); });
        }
        const std::string name = fmt::format("atlases/{}", plan.Percent);
        output.Put(name + ".json", plan.ToJson());
        index.push_back({{"Name", name}, {"ScreenWidth", DesignWidth * plan.Percent / 100}});
    }
    output.Put("atlases/index.json", index.dump());
    RunOnAllCores(rasterising);
    RunOnAllCores(composing);
}

void Bake(const fs::path& source, const fs::path& target, const fs::path& cache, const fs::path& font) {
    OutputFolder output(target);
    output.Put("fonts" / font.filename(), ReadFile(font));

    std::vector<SpriteSource> sprites;
    for (fs::path name : ListFiles(source)) {
        std::string content = ReadFile(source / name);
        if (*name.begin() != "sprites" || name.extension() != ".svg") {
            output.Put(name, content);
            continue;
        }
        // "sprites/props/bulb.svg" gets the name "props/bulb" and the file
        // "sprites/props/bulb.json". Its frame is the size after it was added, so frames count
        // from 1 in the sorted order of the files.
        sprites.emplace_back(name.lexically_relative("sprites").replace_extension().string(), std::move(content));
        output.Put(name.replace_extension(".json"), SpriteJson(sprites.back(), static_cast<int>(sprites.size())));
    }
    BakeAtlases(sprites, output, cache);
    // Comes last, when each output has been named. An exception before it leaves stale files in
    // place.
    output.RemoveTheRest();
}

} // namespace
} // namespace Baker

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "Usage: baker SOURCE_FOLDER OUTPUT_FOLDER CACHE_FOLDER FONT\n");
        return 2;
    }
    try {
        Baker::Bake(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
