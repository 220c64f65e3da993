/*
 * Loads small particle effects from JSON, lets game time pass and checks the particles by count,
 * by look or by pixels. Usually Emitter wraps the fields of an effect into a component, Play loads
 * and starts it in the fixture's engine, and the test then waits or steps. Loaded objects stay in
 * the scene, so a loop over several effects adds emitters beside the earlier ones.
 */
#include "engine/Assets/DataNode.h"
#include "engine/Particles/ParticleEmitter.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Loom {
namespace {

struct ParticlesTest : testing::Test {
    // Leaves out the outer braces so that a caller can put other keys, such as children, beside
    // the component.
    static std::string Emitter(const std::string& effect) {
        return R"("ParticleEmitter": {"_effect": {"Sprites": ["effects/puff"], )" + effect + "}}";
    }

    ParticleEmitter& Play(const std::string& effect) {
        auto& emitter = Game.Load("{" + Emitter(effect) + "}").GetComponent<ParticleEmitter>();
        emitter.Play();
        return emitter;
    }

    Testing::TestEngine Game;
};

TEST_F(ParticlesTest, EmitsExactlyItsBurstsAndItsRate) {
    // Counts after 2.1 seconds. A rate emits its first particle at once: 7 a second come at 0, 1/7
    // and so on up to 14/7, which makes 15. The looping burst comes at 0.1, 0.4 and so on up to
    // 1.9, seven times two particles.
    const std::pair<std::string, int> cases[] = {
        {R"("Bursts": [{"Count": 5}, {"Time": 0.5, "Count": 2}])", 7},
        {R"("Rate": 200, "Duration": 0.25)", 50},
        {R"("Rate": 7, "IsLooping": true)", 15},
        {R"("Bursts": [{"Time": 0.1, "Count": 2}], "Duration": 0.3, "IsLooping": true)", 14}};
    for (const auto& [effect, count] : cases) {
        const ParticleEmitter& emitter = Play(effect + R"(, "Lifetime": 10)");
        Game.Wait(2.1);
        EXPECT_EQ(emitter.ParticleCount(), count) << effect;
    }
}

TEST_F(ParticlesTest, ParticleFliesAndChangesOverItsLife) {
    for (const float drag : {0.f, 3.f}) {
        ParticleEmitter& emitter = Play(R"("Bursts": [{"Count": 1}], "Direction": 0, "Speed": 4, "Gravity": 10,
            "Spin": 90, "Size": 2, "SizeOverLife": [[0, 1, "Linear"], [1, 0]], "StartColor": "#0000ff",
            "ColorOverLife": [[0.25, "#ffffff"], [0.75, "#ffffff00"]], "Drag": )" +
                                        std::to_string(drag));
        emitter.SetStartColor(Gradient({1, 0, 0, 1}));
        Game.Wait(0.5);

        Vector2 position(0, 0);
        Vector2 velocity(4, 0);
        // Works out the expected path independently, in 5000 steps of 0.0001 s for the half second
        // waited above.
        for (int i = 0; i < 5000; ++i) {
            velocity += (Vector2(0, -10) - velocity * drag) * 1e-4f;
            position += velocity * 1e-4f;
        }
        const ParticleEmitter::Look look = emitter.LookOf(0);
        EXPECT_LT(Distance(look.Position, position), 0.01f);
        // Half of a one-second life has passed: 90 degrees a second give 45, the size has gone
        // from 2 to 1, and the alpha is midway between 1 at 0.25 and 0 at 0.75.
        EXPECT_NEAR(look.Rotation, 45, 1e-3);
        EXPECT_NEAR(look.Size, 1, 1e-3);
        EXPECT_EQ(look.Tint.WithAlpha(1), (Color{1, 0, 0, 1}));
        EXPECT_NEAR(look.Tint.A, 0.5f, 1e-3);
        Game.Wait(0.55);
        EXPECT_FALSE(emitter.IsPlaying());
    }
}

TEST_F(ParticlesTest, MovingEmitterLeavesAnEvenTrail) {
    const ParticleEmitter& emitter = Play(R"("Rate": 240)");
    for (int frame = 0; frame < 5; ++frame) {
        emitter.GetObject().SetPosition({frame, 0});
        Game.Step();
    }
    ASSERT_GE(emitter.ParticleCount(), 20);
    // The emitter moves by 1 in a frame that emits 4 particles, so they lie a quarter apart:
    // particle 4 at 0, particle 8 at 1. The first four are left out because the emitter had not
    // moved yet.
    for (int i = 4; i < emitter.ParticleCount(); ++i)
        EXPECT_NEAR(emitter.LookOf(i).Position.x, i / 4.f - 1, 1e-3);
}

TEST_F(ParticlesTest, DrawsInTheWorldOrWithItsObject) {
    Game.Load(R"({"Camera": {"_clearColor": "#000000"}})");
    // "false" has to come first: its particle leaves the centre with the object, while one left in
    // the world would still light the centre pixel in the next round.
    for (const std::string isInWorld : {"false", "true"}) {
        const ParticleEmitter& emitter = Play(R"("Bursts": [{"Count": 1}], "IsInWorld": )" + isInWorld);
        Game.Step();
        emitter.GetObject().SetPosition({2, 0});
        const Picture picture = Game.Capture();
        EXPECT_EQ(picture.At(picture.Width / 2, picture.Height / 2).R > 100, isInWorld == "true");
    }
}

TEST_F(ParticlesTest, PlayAndStopReachTheEmittersBelowAndDisablingClears) {
    const std::string emitter = Emitter(R"("Rate": 60, "IsLooping": true)");
    SceneObject& root = Game.Load("{" + emitter + R"(, "children": [{"name": "inner", )" + emitter + "}]}");
    const auto& inner = root.Find("inner")->GetComponent<ParticleEmitter>();
    Game.Step();
    EXPECT_FALSE(inner.IsPlaying());

    root.GetComponent<ParticleEmitter>().Play();
    Game.Wait(2);
    root.GetComponent<ParticleEmitter>().Stop();
    Game.Wait(0.5);
    // Particles live for a second, so half a second after the stop those of the last half second
    // remain, 60 * 0.5 = 30. About 60 would mean that Stop did not reach the child, and 0 that it
    // cleared the particles.
    EXPECT_NEAR(inner.ParticleCount(), 30, 1);
    root.SetActive(false);
    EXPECT_FALSE(inner.IsPlaying());
}

TEST_F(ParticlesTest, EmissionTakesNeitherMemoryNorTheGamesRandomNumbers) {
    // A copy of the generator, taken before anything is emitted. If an effect drew from the game's
    // own generator, the two would differ at the end.
    Random untouched = Game->Random();
    for (const char* effect :
         {R"("Rate": 90, "IsLooping": true, "Speed": [1, 2], "ShapeSize": 1)",
          R"("Bursts": [{"Count": 40}, {"Time": 0.2, "Count": 9}], "Rate": 30, "Lifetime": 2)",
          R"("Bursts": [{"Count": 12}], "Duration": 0.3, "IsLooping": true, "Lifetime": [1, 2])"}) {
        auto& emitter = Game.Load("{" + Emitter(effect) + "}").GetComponent<ParticleEmitter>();
        EXPECT_EQ(Testing::CountAllocations([&] {
                      emitter.Play();
                      Game.Wait(1.5);
                  }),
                  0)
            << effect;
        EXPECT_GT(emitter.ParticleCount(), 0) << effect;
    }
    EXPECT_EQ(Game->Random().NextBits(), untouched.NextBits());
}

TEST_F(ParticlesTest, SenselessEffectIsRefused) {
    for (const char* effect : {R"("Duration": 0)", R"("Lifetime": [0, 1])", R"("Speed": [2, 1])",
                               R"("Bursts": [{"Time": 1}])", R"("StartColor": [[1, "#ffffff"], [0, "#000000"]])"})
        EXPECT_THROW(Play(effect), DataError) << effect;
}

} // namespace
} // namespace Loom
