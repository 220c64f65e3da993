/*
 * Plays keyed animations on a skeleton and on scene objects, then compares poses, handles, pixels
 * and errors with values worked out from small assets. SkeletonTest writes one skeleton, its Make
 * loads a view of it, and static helpers read bones and slots back. ClipTest does the same for a
 * clip and keeps a reference to the child that the clip moves. Game time passes when a test calls
 * Wait or Step, so the expected numbers follow from the seconds waited and the keys in the JSON.
 */
#include "engine/Animation/ClipPlayer.h"
#include "engine/Animation/SkeletonView.h"
#include "engine/Assets/Read.h"
#include "engine/Render/SpriteView.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct SkeletonTest : testing::Test {
    // Arm and Hand index puppet's "Bones" list, where root is 0, so reordering that list breaks
    // them. Slots are numbered the same way: body is 0 and tool is 1.
    static constexpr int Arm = 1;
    static constexpr int Hand = 2;

    SkeletonTest() {
        // At rest the arm stands at (0, 1) with scale 2, which puts the hand at (0, 1) + 2 * (1,
        // 0) = (2, 1). Keys build on this: lift's scale of 1.5 makes it 2 * 1.5 = 3 along x.
        Game.WriteAsset("skeletons/puppet.json", R"({
          "Bones": [{"Name": "root"}, {"Name": "arm", "Parent": "root", "Position": [0, 1], "Scale": 2},
                    {"Name": "hand", "Parent": "arm", "Position": [1, 0]}],
          "Slots": [{"Name": "body", "Bone": "root"}, {"Name": "tool", "Bone": "hand"}],
          "Skins": {"default": {"body": {"Sprite": "effects/puff"}},
                    "star": {"body": {"Sprite": "effects/star"}, "tool": {"Sprite": "effects/star"}},
                    "ring": {"tool": {"Sprite": "effects/ring"}}},
          "Animations": {
            "walk": {"Duration": 1, "Bones": {"arm": {"Position": [[0, 0, 0, "Linear"], [1, 1, 0]]}}},
            "lift": {"Duration": 0.5, "Bones": {"arm": {"Rotation": [[0, 0], [0.5, 90]], "Scale": [[0, 1.5, 1]]}},
                     "Slots": {"tool": {"Alpha": [[0, 1, "Step"], [0.4, 0]]}}},
            "lean": {"Duration": 1, "Bones": {"arm": {"Position": [[0, 4, 0]]}}}}})");
    }

    // The fields are pasted behind _skeleton in the same JSON object, so a text that is not empty
    // has to begin with a comma.
    SkeletonView& Make(const std::string& fields = "") {
        return Game.Load(R"({"SkeletonView": {"_skeleton": "puppet")" + fields + "}}").GetComponent<SkeletonView>();
    }

    static float ArmX(const SkeletonView& view) { return view.BoneToObject(Arm).Origin.x; }
    static std::string Shown(const SkeletonView& view, int slot) {
        return view.AttachmentIn(slot) ? view.AttachmentIn(slot)->Picture->AssetName() : "";
    }

    Testing::TestEngine Game;
};

TEST_F(SkeletonTest, KeysBuildOnThePoseAtRestAndTheLastPoseHolds) {
    SkeletonView& view = Make();
    view.Play("lift", false);
    Game.Wait(0.25);
    // Halfway through lift's 0.5 seconds the arm is turned by 45 degrees, so the hand is 3 units
    // from (0, 1) along the diagonal. The tool's alpha is still 1 because a Step key holds its
    // value until the next key, at 0.4.
    EXPECT_LT(Distance(view.BoneToObject(Hand).Origin, Vector2(0, 1) + Normalized({1, 1}) * 3.f), 1e-4);
    EXPECT_EQ(view.SlotAlpha(1), 1);
    Game.Wait(2);
    // The last keys hold past the end: 90 degrees turn the 3 units upright, and (0, 1) + (0, 3) =
    // (0, 4).
    EXPECT_LT(Distance(view.BoneToObject(Hand).Origin, {0, 4}), 1e-4);
    EXPECT_EQ(view.SlotAlpha(1), 0);
    EXPECT_THROW(view.Play("fly", false), KeyError);
}

TEST_F(SkeletonTest, LaterSkinWinsAndTheDefaultFillsTheRest) {
    SkeletonView& view = Make(R"(, "_skins": ["ring"])");
    EXPECT_EQ(Shown(view, 0) + " " + Shown(view, 1), "effects/puff effects/ring");
    {
        // This skin is gone when the block ends, so the check below also needs the view to manage
        // without the caller's object. The ring skin comes after star and takes the tool slot,
        // while star's body stays.
        Skin combined("combined");
        combined.Add(*view.Data().FindSkin("star"));
        combined.Add(*view.Data().FindSkin("ring"));
        view.SetSkin(combined);
    }
    EXPECT_EQ(Shown(view, 0) + " " + Shown(view, 1), "effects/star effects/ring");
    // With an empty skin the default one is left: body shows its puff, and tool, which has no
    // default, reads as "".
    view.SetSkin(Skin());
    EXPECT_EQ(Shown(view, 0) + Shown(view, 1), "effects/puff");
    EXPECT_THROW(view.SetSkin(LoadAsset<SkeletonData>(Game->Assets(), "doll")->DefaultSkin()), ArgumentError);
}

TEST_F(SkeletonTest, CompletesOnceOrAfterEveryLoopAndAHandlerMayPlayOn) {
    SkeletonView& view = Make();
    std::string completed;
    view.EvCompleted.Subscribe([&](AnimationEntry entry) {
        completed += entry.Animation() ? entry.Animation()->Name + " " : "empty ";
        if (!entry.Animation())
            view.Play("walk", true);
    });

    const AnimationEntry lift = view.Play("lift", false);
    // At half speed lift's 0.5 seconds take a whole second, so it is still running after 0.95.
    lift.SetTimeScale(0.5f);
    Game.Wait(0.95);
    EXPECT_FALSE(lift.IsComplete());
    Game.Wait(2);
    EXPECT_TRUE(lift && lift.IsComplete());

    view.PlayEmpty(0.25f);
    Game.Wait(0.5);
    // The entry of lift is over, so freezing it must not reach the walk that the handler has
    // started. A frozen walk would complete no loops.
    lift.SetTimeScale(0);
    EXPECT_FALSE(view.Current().IsComplete());
    Game.Wait(2);
    // Walk starts when the empty animation ends after 0.25 seconds, so it has run for about 2.25
    // seconds by now, which is two full loops.
    EXPECT_EQ(completed, "lift empty walk walk ");

    const AnimationEntry walk = view.Current();
    view.GetObject().Destroy();
    Game.Step();
    EXPECT_FALSE(walk);
}

TEST_F(SkeletonTest, FadesBetweenAnimationsWithoutAJumpEvenWhenInterrupted) {
    SkeletonView& view = Make(R"(, "_animation": "lean", "_mixSeconds": 0.2)");
    EXPECT_EQ(ArmX(view), 4);
    view.PlayEmpty(1);
    Game.Wait(0.5);
    // Half of the one-second fade from 4 to the rest at 0 gives 2. The ten plays that follow in
    // the same frame must leave the pose there.
    EXPECT_NEAR(ArmX(view), 2, 1e-3);
    for (int i = 0; i < 10; ++i)
        view.Play("lean", true);
    EXPECT_NEAR(ArmX(view), 2, 1e-3);
    Game.Wait(0.1);
    // The older fade runs on beneath the new one: 0.6 seconds in, it gives 4 * 0.4 = 1.6. The new
    // mix is 0.1 into its 0.2 seconds, so the arm is halfway from 1.6 to 4, at 2.8.
    EXPECT_NEAR(ArmX(view), (1.6f + 4) / 2, 1e-3);

    for (int i = 0; i < 10; ++i) {
        view.Play("lift", false);
        Game.Step();
    }
    Game.Wait(0.2);
    // No key of lift moves the arm, so once the last mix is over the arm is back at its rest,
    // exactly 0.
    EXPECT_EQ(ArmX(view), 0);
}

TEST_F(SkeletonTest, RandomPhaseShiftsThePoseButNotTheGame) {
    // A copy taken before the views load. If the random phases drew from the game's generator, the
    // two would differ at the end.
    Random untouched = Game->Random();
    SkeletonView& first = Make(R"(, "_animation": "walk", "_isPhaseRandom": true)");
    SkeletonView& second = Make(R"(, "_animation": "walk", "_isPhaseRandom": true)");
    Game.Wait(0.95);
    EXPECT_NE(ArmX(first), ArmX(second));
    // Less than one loop has been played, and a shifted phase must not count as time played.
    EXPECT_FALSE(first.Current().IsComplete() || second.Current().IsComplete());
    EXPECT_EQ(Game->Random().NextBits(), untouched.NextBits());
}

TEST_F(SkeletonTest, DrawsEachSlotOnItsBoneWithItsTintAndAlpha) {
    Game.Load(R"({"Camera": {"_orthoSize": 9.6, "_clearColor": "#000000"}})");
    SkeletonView& view = Make(R"(, "_skins": ["star"], "_color": "#ff0000")");
    // The root is out of sight, and the mirrored hand reaches into the picture.
    view.GetObject().SetPosition({6, 0});
    view.GetObject().SetLocalScale({-1, 1});
    const auto handPixel = [&] {
        const Picture picture = Game.Capture();
        const Vector2 hand = view.GetObject().ToWorld().MapPoint(view.BoneToObject(Hand).Origin);
        // The picture's height covers 2 * 9.6 = 19.2 units. With 960 rows that is 50 pixels a
        // unit, so the mirrored hand at (6 - 2, 1) lies 200 pixels right of the middle and 50
        // above it.
        const Vector2 pixel = Vector2(picture.Width, picture.Height) / 2.f + hand * (picture.Height / 19.2f);
        return picture.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
    };
    EXPECT_GT(handPixel().R, 200);
    EXPECT_EQ(handPixel().G, 0);

    view.GetObject().SetPosition({0, 0});
    view.Play("lift", false);
    // The two waits end at 0.35 and 0.45 seconds, on either side of the Step key at 0.4 that hides
    // the tool.
    Game.Wait(0.35);
    EXPECT_GT(handPixel().R, 200);
    Game.Wait(0.1);
    EXPECT_EQ(handPixel().R, 0);
}

TEST_F(SkeletonTest, BrokenDataIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Bones": [{"Name": "a", "Parent": "b"}, {"Name": "b"}])", "/Bones/0: there is no earlier bone \"b\""},
        {R"("Bones": [{"Name": "a"}, {"Name": "a"}])", "/Bones/1: the name \"a\" is taken"},
        {R"("Skins": {"ring": {"hat": {}}})", "/Skins/ring/hat: there is no slot"},
        {R"("Animations": {"walk": {"Duration": 0}})", "/Animations/walk: an animation needs"},
        {R"("Animations": {"walk": {"Bones": {"arm": {"Scale": [[0, 1]]}}}})", "/Scale/0: expected [time, x, y]"},
        {R"("Animations": {"walk": {"Bones": {"arm": {"Rotation": [[1, 0], [0, 0]]}}}})", "/Rotation/1: keys must"}};
    int index = 0;
    for (const auto& [patch, problem] : cases) {
        // Each case gets a file of its own, in which $base supplies puppet and the patch breaks
        // one thing in it.
        const std::string name = "broken" + std::to_string(index++);
        Game.WriteAsset("skeletons/" + name + ".json", R"({"$base": "skeletons/puppet", )" + patch + "}");
        EXPECT_THAT([&] { LoadAsset<SkeletonData>(Game->Assets(), name); },
                    ThrowsMessage<DataError>(HasSubstr(problem)));
    }
    // A wrong name in an authored field fails the load with DataError, whereas Play answers one
    // with KeyError.
    EXPECT_THROW(Make(R"(, "_animation": "fly")"), DataError);
    EXPECT_THROW(Make(R"(, "_skins": ["gold"])"), DataError);
}

TEST(ShippedSkeletonsTest, AllLoad) {
    const Testing::TestEngine game;
    for (const std::string& name : game->Assets().List(SkeletonData::Folder))
        EXPECT_NO_THROW(LoadAsset<SkeletonData>(game->Assets(), name)) << name;
}

struct ClipTest : testing::Test {
    ClipPlayer& Make(const std::string& fields = "") {
        Game.WriteAsset("clips/hop.json", R"({"Duration": 1, "Objects": {
            "body": {"Position": [[0, 0, 0, "Linear"], [1, 0, 2]], "Alpha": [[0, 1, "Linear"], [1, 0]]}}})");
        SceneObject& root = Game.Load(R"({"ClipPlayer": {"_clip": "hop")" + fields +
                                      R"(}, "children": [{"name": "body", "position": [0, 1], "SpriteView": {}}]})");
        Body = root.Find("body");
        return root.GetComponent<ClipPlayer>();
    }

    Testing::TestEngine Game;
    // Empty until Make has run, so a test calls Make first.
    Ref<SceneObject> Body;
};

TEST_F(ClipTest, PlaysToItsEndFromThePlaceAtRestAndTouchesOnlyWhatItKeys) {
    ClipPlayer& player = Make();
    // The second run starts with the body left at y 3, yet it passes through 2 again: the clip
    // adds to the rest at 1 and not to where the last run ended. The clip has no scale keys, so
    // the mirroring survives.
    for (int run = 0; run < 2; ++run) {
        player.Play();
        Body->SetLocalScale({-1, 1});
        Game.Wait(0.5);
        EXPECT_NEAR(Body->LocalPosition().y, 2, 1e-4);
        EXPECT_NEAR(Body->GetComponent<SpriteView>().GetColor().A, 0.5f, 1e-4);
        Game.Wait(1);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(Body->LocalPosition().y, 3);
        EXPECT_EQ(Body->LocalScale().x, -1);
    }
}

TEST_F(ClipTest, LoopsFromEnablingAndCanBeLeftAtAnyFrame) {
    ClipPlayer& player = Make(R"(, "_isLooping": true, "_isPlayedOnEnable": true)");
    Game.Wait(2.25);
    // After two loops the clip is at 0.25, which gives 1 + 0.25 * 2 = 1.5.
    EXPECT_NEAR(Body->LocalPosition().y, 1.5f, 1e-3);

    const Asset<Clip> hop = player.GetClip();
    // The body stands at 1.5 when its clip is taken away and given back. Full progress still leads
    // to 1 + 2 = 3, so 1.5 has not become the new rest, and a looping clip does not wrap progress
    // 1 to its start.
    player.SetClip({});
    player.SetClip(hop);
    player.Play();
    player.SetProgress(1);
    player.Sample();
    player.Stop();
    Game.Wait(0.5);
    EXPECT_EQ(Body->LocalPosition().y, 3);
    EXPECT_THROW(Game.Load(R"({"ClipPlayer": {"_clip": "hop"}})"), DataError);
}

TEST_F(ClipTest, APreparedClipKeepsThePresentOneAndTakesItsPlacesAtRestFromThen) {
    ClipPlayer& player = Make();
    Game.WriteAsset("clips/sway.json",
                    R"({"Duration": 1, "Objects": {".": {"Position": [[0, 0, 0, "Linear"], [1, 2, 0]]}}})");
    const Asset<Clip> sway = LoadAsset<Clip>(Game->Assets(), "sway");
    const Asset<Clip> hop = player.GetClip();
    SceneObject& root = player.GetObject();
    player.Play();
    player.Prepare(sway);
    EXPECT_EQ(player.GetClip(), hop);
    EXPECT_TRUE(player.IsPlaying());

    // Moving the root after Prepare tells two possible rests apart: the one from Prepare puts the
    // first frame at (0, 0), one taken in SetClip would put it at (5, 0). SetClip and Play must
    // not allocate, since Prepare has done that work.
    root.SetLocalPosition({5, 0});
    EXPECT_EQ(Testing::CountAllocations([&] {
                  player.SetClip(sway);
                  player.Play();
              }),
              0);
    EXPECT_EQ(root.LocalPosition(), Vector2(0, 0));
    Game.Wait(0.5);
    EXPECT_NEAR(root.LocalPosition().x, 1, 1e-4);

    Game.WriteAsset("clips/wag.json", R"({"Duration": 1, "Objects": {"tail": {"Rotation": [[0, 0]]}}})");
    EXPECT_THROW(player.Prepare(LoadAsset<Clip>(Game->Assets(), "wag")), KeyError);
}

} // namespace
} // namespace Loom
