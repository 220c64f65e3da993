#include "engine/Render/RenderSystem.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <set>

namespace Testing {
namespace {

using namespace Loom;

/// Shows the scene, and leaves its picture in the build folder for a person to look at.
TEST(Showcase, RunsAndDrawsInAFewCallsInOneEngineAfterAnother) {
    TestEngine engine([](EngineSetup& setup) { setup.AssetDirs.push_back(SHOWCASE_ASSETS_DIR); });
    int clicks = 0;
    for (const auto& [width, height] : {std::pair(540, 960), {720, 1280}, {1080, 2400}}) {
        engine.Restart();
        engine->ResizeScreen(width, height);
        engine->Scene().Load("showcase");
        engine.Step();
        engine.Tap(engine->Device().ScreenSize() / 2.f);
        engine.Wait(2);

        engine.Screenshot(fmt::format("{}/showcase_{}x{}.png", SHOWCASE_PICTURES_DIR, width, height));
        EXPECT_EQ(engine.Logged(ELogSeverity::Info).back(), fmt::format("click {}", ++clicks));
        // The backdrop, the shared page, the flare, and the shared page again.
        EXPECT_EQ(engine->Render().DrawCalls(), 4);
    }
    EXPECT_EQ(engine.Exceptions(), "");
}

TEST(Showcase, TheSameRunGivesTheSamePicture) {
    TestEngine engine([](EngineSetup& setup) { setup.AssetDirs.push_back(SHOWCASE_ASSETS_DIR); });
    const auto run = [&] {
        engine.Restart();
        engine->Scene().Load("showcase");
        engine.Wait(1);
        return engine.Capture();
    };
    const Picture first = run();
    // A picture of the scene: the whole screen, in the many colours of its gradients and edges.
    ASSERT_EQ(first.Pixels.size(), static_cast<std::size_t>(first.Width) * first.Height);
    EXPECT_EQ(first.Width, engine->Device().ScreenSize().x);
    std::set<std::uint32_t> colours;
    for (const Pixel& pixel : first.Pixels)
        colours.insert(pixel.R | pixel.G << 8 | pixel.B << 16 | static_cast<std::uint32_t>(pixel.A) << 24);
    EXPECT_GT(colours.size(), 1000u);
    EXPECT_TRUE(run().Pixels == first.Pixels);
}

} // namespace
} // namespace Testing
