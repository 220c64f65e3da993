/*
 * Checks the life of scene objects: the callbacks of components, deferred destruction, transforms
 * passed from parent to child, and templates with their references and error messages. Most of it
 * goes through Probe, a component that writes each callback it gets into a shared text, which
 * tests compare with the expected sequence. Scenes come from JSON, and Step moves the engine on by
 * whole frames, at the end of which destroyed objects are removed.
 */
#include "engine/Scene/ComponentType.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::HasSubstr;
using Testing::TestEngine;

// CORE_FIELDS names the fields that JSON may set, here and in Probe.
struct Recipe : AssetBase {
    int Eggs = 0;
    CORE_FIELDS(Recipe, Eggs)
};

class Probe final : public Component {
public:
    // Lets older JSON go on using a renamed field. The lamp template below sets Count through
    // OldCount.
    static constexpr FormerName FormerNames[] = {{"OldCount", "Count"}};

    int Count = 0;
    bool IsFailing = false;
    Ref<SceneObject> Target;
    Ref<Probe> Peer;
    std::vector<Asset<Recipe>> Recipes;
    // Held by a shared pointer so that a test can keep the log and read "destroy" from it after
    // the component is gone. It is not among the CORE_FIELDS, so it is set from code.
    std::shared_ptr<std::string> Calls = std::make_shared<std::string>();

private:
    void OnCreate() override { *Calls += "create "; }
    void OnEnable() override { *Calls += "enable "; }
    void OnStart() override { *Calls += "start "; }
    void OnDisable() override { *Calls += "disable "; }
    void OnDestroy() override { *Calls += "destroy "; }
    void OnUpdate() override {
        // Throws before the note is written, so a failing probe leaves no "update" in its log.
        if (IsFailing)
            throw Exception("probe failed");
        *Calls += "update ";
    }

    CORE_FIELDS(Probe, Count, IsFailing, Target, Peer, Recipes)
};

LOOM_COMPONENT(Probe)

TEST(Scene, CallsAComponentThroughItsLifeAndRemovesItAtTheEndOfTheFrame) {
    TestEngine engine;
    SceneObject& parent = engine.Load(R"({"active": false, "children": [{"name": "child", "Probe": {}}]})");
    const Ref<Probe> probe = parent.FindInChildren<Probe>();
    const auto calls = probe->Calls;

    // The parent is inactive, so this frame adds no "start" or "update". The two updates at the
    // head of the expected log come from Step(2) below.
    engine.Step();
    parent.SetActive(true);
    engine.Step(2);
    probe->SetEnabled(false);
    engine.Step();
    probe->SetEnabled(true);
    // Destroying only marks the object. The reference stays valid, and the probe gets one more
    // update before it is disabled and destroyed at the end of the frame. Destroying the parent as
    // well must not repeat those calls.
    probe->GetObject().Destroy();
    parent.Destroy();
    EXPECT_TRUE(probe);
    engine.Step();

    EXPECT_EQ(*calls, "create enable start update update disable enable update disable destroy ");
    EXPECT_THROW(*probe, NullError);
}

TEST(Scene, WhatIsAddedToADyingObjectEndsLikeTheRest) {
    struct Bequest final : Component {
        // The heir's log is replaced after AddComponent has returned, so the calls made while it
        // was added go to its own first text. The shared one gets only what follows, hence just
        // "disable destroy".
        void OnDestroy() override { GetObject().CreateChild("heir").AddComponent<Probe>().Calls = Calls; }
        std::shared_ptr<std::string> Calls;
    };
    TestEngine engine;
    SceneObject& dying = engine.Load("{}");
    const auto calls = dying.AddComponent<Bequest>().Calls = std::make_shared<std::string>();
    dying.Destroy();
    // One step must end both the dying object and the child created while it was dying.
    engine.Step();
    EXPECT_EQ(*calls, "disable destroy ");
}

TEST(Scene, AnExceptionStopsOneCallbackAndReachesTheLog) {
    TestEngine engine;
    engine.Load(R"({"Probe": {"IsFailing": true}})");
    // This probe is loaded second, next to the failing one, and shows that the rest of the frame
    // goes on after the exception.
    const Probe& next = engine.Load(R"({"Probe": {}})").GetComponent<Probe>();
    engine.Step();
    EXPECT_THAT(engine.Exceptions(), HasSubstr("probe failed\n"));
    EXPECT_THAT(*next.Calls, HasSubstr("update"));
}

TEST(Scene, ChildrenFollowTheirParents) {
    TestEngine engine;
    SceneObject& parent =
        engine.Load(R"({"position": [1, 0], "scale": 2, "children": [{"name": "a", "position": [1, 0]}]})");
    SceneObject& child = *parent.Find("a");
    // The child's offset of 1 is doubled by the parent's scale and added to its position: 1 + 2 *
    // 1 = 3. Turned by 90 degrees, the same offset points up, giving (1, 2).
    EXPECT_EQ(child.Position(), Vector2(3, 0));
    parent.SetLocalRotation(90);
    EXPECT_TRUE(IsNear(child.Position(), {1, 2}));
    child.SetPosition({5, 0});
    // From the parent at (1, 0) to (5, 0) is (4, 0). Turned back by 90 degrees that is (0, -4),
    // and divided by the scale of 2 it is (0, -2).
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, -2}));
}

TEST(Templates, NestWithOverridesAndKeepReferencesInsideEachCopy) {
    TestEngine engine;
    engine.WriteAsset("configs/recipes.json", R"({"cake": {"Eggs": 3}})");
    engine.WriteAsset("templates/lamp.json", R"({"name": "lamp", "Probe": {"Target": "bulb"},
        "children": [{"name": "bulb", "Probe": {"OldCount": 1, "Peer": "lamp"}}]})");
    // Both lamps hold a "bulb", so a reference resolved in the wrong copy would be noticed. The
    // path "desk/bulb" leaves out the lamp between them. The recipes cover the three ways to fill
    // an asset field: null, a named entry of a config, and a value written in place.
    SceneObject& room = engine.Load(R"({"Probe": {"Peer": "desk/bulb", "Recipes": [null, "recipes#cake", {"Eggs": 9}]},
        "children": [{"template": "lamp"},
                     {"name": "desk", "children": [{"template": "lamp", "overrides": {"bulb": {"Probe": {"Count": 2}}}}]}]})");

    const Probe& probe = room.GetComponent<Probe>();
    EXPECT_EQ(probe.Peer->Count, 2);
    // Goes from the bulb to its lamp and back to the bulb, which must be the same object and not
    // the bulb of the other lamp.
    EXPECT_EQ(probe.Peer->Peer->Target.Get(), &probe.Peer->GetObject());
    EXPECT_FALSE(probe.Recipes[0]);
    EXPECT_EQ(probe.Recipes[1]->Eggs, 3);
    EXPECT_EQ(probe.Recipes[2]->Eggs, 9);

    const Probe& copy = engine->Scene().Copy(room.Find("lamp")->GetComponent<Probe>(), room);
    EXPECT_EQ(copy.Target->GetComponent<Probe>().Count, 1);
    // The references inside a runtime copy must lead to the copy's own parts, not to those of the
    // lamp it was made from.
    EXPECT_EQ(copy.Target->GetComponent<Probe>().Peer.Get(), &copy);
}

TEST(Templates, ReportWhatIsBrokenWithFileAndPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "a", "Probe": {"Cuont": 1}}]})",
         "templates/test1.json: /a/Probe/Cuont: unknown field"},
        {R"({"Prboe": {}})", "/Prboe: unknown component"},
        {R"({"Probe": {"Count": 1.5}})", "/Probe/Count: expected a whole number"},
        {R"({"Probe": {"Target": "nobody"}})", "/Probe/Target: there is no object \"nobody\""},
        {R"({"Probe": {"Peer": "a"}, "children": [{"name": "a"}]})", "\"a\" has no Probe"},
        {R"({"Probe": {"Recipes": ["pie"]}})", "/Probe/Recipes/0: there is no \"pie\" in configs"},
        {R"({"children": [{"template": "test1"}]})", "contains itself"},
        {R"({"children": [{"name": "a", "template": 5}]})", "/a/template: expected a text"},
        {R"({"overrides": {"a": {}}})", "/overrides/a: there is no such object to override"},
        {R"({"name": )", "templates/test1.json: parse error at line 1"},
    };
    for (const auto& [json, message] : cases) {
        // A new engine for each case, so the loaded scene gets the same name, test1, which the
        // messages and the self-containing case rely on.
        TestEngine engine;
        EXPECT_THAT([&] { engine.Load(json); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
        // A failed load must not leave half a scene behind.
        EXPECT_TRUE(engine->Scene().Root().Children().empty());
    }
}

} // namespace
} // namespace Loom
