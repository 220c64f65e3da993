/*
 * Tests a group that shows icons by id in a column, and an animator that flies coins to a target.
 * The test components append their callbacks to a string, so one comparison checks both which
 * calls came and in what order. Both fixtures initialise their subject in the constructor, once
 * the stage has loaded its scene. Icons and coins are pooled, and several tests ask when an object
 * may be used again.
 */
#include "uikit/FlyIcons/UiFlyIconsAnimatorBase.h"
#include "uikit/Icons/UiIconsGroup.h"
#include "uikit/UiStage.h"

namespace PelluxUiKit {
namespace {

using Core::Vector2;

struct GiftIcon : UiIconBase {
    void OnStartShowing() override { Calls += " showing"; }
    void OnStartHiding() override { Calls += " hiding"; }
    void OnHidden() override { Calls += " hidden"; }

    std::string Calls;
    CORE_DERIVED_FIELDS(GiftIcon, UiIconBase)
};

// A SaleIcon is also a GiftIcon but not the reverse, so asking for a plain gift as a SaleIcon has
// to fail.
struct SaleIcon : GiftIcon {
    CORE_DERIVED_FIELDS(SaleIcon, GiftIcon)
};

struct Purse : UiFlyIconTargetBase {
    // Bursts name their target by this id: 7 finds the purse, 8 throws.
    int Id() const override { return 7; }
    Loom::CanvasRect& Rt() const override { return Loom::CanvasRect::Of(GetObject()); }
    void OnFlyIconStartImpl() override { Calls += "start"; }
    void OnFlyIconStep(float valuePerIcon) override { Calls += fmt::format(" {}", valuePerIcon); }
    void OnFlyIconEndImpl() override { Calls += " end"; }

    std::string Calls;
    CORE_FIELDS(Purse)
};

struct CoinAnimator : UiFlyIconsAnimatorBase {
    using UiFlyIconsAnimatorBase::InitImpl;
    const Loom::SceneTemplate& GetIconPref(int) const override { return *Coin; }
    void OnBurstLaunchStarted(int, Vector2, Vector2, float value) override { Launched.push_back(value); }

    Loom::Asset<Loom::SceneTemplate> Coin;
    std::vector<float> Launched;
    CORE_DERIVED_FIELDS(CoinAnimator, UiFlyIconsAnimatorBase, Coin)
};

LOOM_COMPONENT(GiftIcon)
LOOM_COMPONENT(SaleIcon)
LOOM_COMPONENT(Purse)
LOOM_COMPONENT(CoinAnimator)

class Icons : public testing::Test {
protected:
    Icons() {
        Group.Init([this](UiIconBase&) { ++MadeCount; });
    }

    UiStage Stage{R"({"name": "group", "CanvasRect": {},
        "UiIconsGroup": {"_prefs": ["gift", "sale"], "_holderRt": ".", "_appearPos": [90, 0], "_startPosOffsetY": 10,
                         "_spaceBetween": 5, "_alignDuration": 0.2},
        "children": [{"name": "gift", "CanvasRect": {"_size": 40}, "GiftIcon": {"_mainRt": ".", "_animatedRt": "."}},
                     {"name": "sale", "CanvasRect": {"_size": 60}, "SaleIcon": {"_mainRt": ".", "_animatedRt": "."}}]})"};
    // Has to stay below Stage: members initialise in order of declaration, and this one refers
    // into the stage.
    UiIconsGroup& Group = Stage.Get<UiIconsGroup>("group");
    int MadeCount = 0;
};

TEST_F(Icons, SlideIntoAColumnThatClosesItsGaps) {
    auto& gift = Group.ShowIcon<GiftIcon>("a");
    auto& sale = Group.ShowIcon<SaleIcon>("b");
    EXPECT_THAT(sale.MainRt().AnchoredPosition(), IsAt(90, 0));
    EXPECT_THAT(sale.GetObject().LocalScale(), IsAt(0, 0));
    Stage.Wait(0.6);
    EXPECT_THAT(gift.MainRt().AnchoredPosition(), IsAt(0, -10));
    // The start offset of 10, the gift's height of 40 and the space of 5 make 55. With the sale on
    // top it is 10 + 60 + 5 = 75.
    EXPECT_THAT(sale.MainRt().AnchoredPosition(), IsAt(0, -55));
    EXPECT_THAT(sale.GetObject().LocalScale(), IsAt(1, 1));

    // Showing an id that is already shown returns the same icon without a second callback.
    EXPECT_EQ(&Group.ShowIcon<GiftIcon>("a"), &gift);
    EXPECT_EQ(gift.Calls, " showing");
    EXPECT_THROW(Group.TryGetShownIcon<SaleIcon>("a"), Core::CastError);

    Group.MoveIconToFirst("b");
    Stage.Wait(0.3);
    EXPECT_THAT(gift.MainRt().AnchoredPosition(), IsAt(0, -75));
    Group.HideIcon("b");
    Stage.Wait(0.3);
    EXPECT_THAT(gift.MainRt().AnchoredPosition(), IsAt(0, -10));
    EXPECT_EQ(Group.TryGetShownIcon<SaleIcon>("b"), nullptr);
}

TEST_F(Icons, AreUsedAgainOnlyOnceHidden) {
    auto& first = Group.ShowIcon<GiftIcon>("a");
    Group.HideIcon("a");
    // The first icon is still hiding, so the id gets a new object. Once hidden, the old one serves
    // another id.
    EXPECT_NE(&Group.ShowIcon<GiftIcon>("a"), &first);
    Stage.Wait(0.6);
    EXPECT_FALSE(first.GetObject().IsActive());
    EXPECT_EQ(&Group.ShowIcon<GiftIcon>("b"), &first);
    EXPECT_EQ(first.Id(), "b");

    Group.HideAllIconsImmediate();
    EXPECT_FALSE(first.GetObject().IsActive());
    Group.ShowIcon<GiftIcon>("c");
    Group.ShowIcon<GiftIcon>("d");
    // Five shows were served by two objects.
    EXPECT_EQ(MadeCount, 2);
}

TEST_F(Icons, AHideThatIsCutShortEndsOnceOrNotAtAll) {
    auto& icon = Stage.Get<GiftIcon>("gift");
    const auto callback = [&] { icon.Calls += " callback"; };
    // Hiding an icon that was not shown leaves no trace, not even the callback. The later hide is
    // cut short by Show and ends without callback or hidden.
    icon.Hide(callback);
    icon.Show();
    icon.Hide(callback);
    icon.Show();
    Stage.Wait(1);
    EXPECT_EQ(icon.Calls, " showing hiding showing");
    EXPECT_TRUE(icon.GetObject().IsActive());

    icon.Calls.clear();
    icon.Hide(callback);
    // Finishing at once runs the pending callback, and the wait proves that it does not run again.
    icon.HideImmediate();
    Stage.Wait(1);
    EXPECT_EQ(icon.Calls, " hiding callback hidden");
}

class FlyIcons : public testing::Test {
protected:
    FlyIcons() { Animator.InitImpl(Stage.Display()); }

    UiStage Stage{R"(
        {"name": "air", "CanvasRect": {}, "CoinAnimator": {"_containerRt": ".", "Coin": {"name": "coin"}}},
        {"name": "chest", "position": [-100, -200], "CanvasRect": {"_size": 40, "_pivot": 0}},
        {"name": "purse", "CanvasRect": {"_anchor": 1}, "Purse": {}})"};
    CoinAnimator& Animator = Stage.Get<CoinAnimator>("air");
    Purse& Target = Stage.Get<Purse>("purse");
};

TEST_F(FlyIcons, FlyOneAfterAnotherAfterTheDelay) {
    // Ten coins are asked for, but a value of 3.2 makes four. The value per coin is reported
    // whole, 3.2 / 4 = 0.8 as 1, and the last coin to land brings the end instead of a step, hence
    // three ones.
    Animator.LaunchBurst(0, &Stage.Rt("chest"), 7, 0.5f, 10, 3.2f);
    const auto coins = Stage.Object("air").Children();
    ASSERT_EQ(coins.size(), 4);
    Stage.Wait(0.45);
    EXPECT_TRUE(Animator.IsAnyFlying());
    EXPECT_FALSE(coins[0]->IsActive());
    // The chest's centre: its pivot is the lower left corner, so half of 40 is added to (-100,
    // -200).
    EXPECT_THAT(coins[0]->LocalPosition(), IsAt(-80, -180));

    Stage.Wait(0.1);
    EXPECT_TRUE(coins[0]->IsActive() && !coins[1]->IsActive());
    Stage.Wait(0.6);
    EXPECT_EQ(Target.Calls, "start 1 1 1 end");
    EXPECT_THAT(Animator.Launched, testing::ElementsAre(3.2f));
    EXPECT_THAT(coins[3]->LocalPosition(), IsAt(540, 960));
    EXPECT_FALSE(Animator.IsAnyFlying() || coins[3]->IsActive());
}

TEST_F(FlyIcons, OverlappingBurstsShareOneStartAndOneEndAndTheirIcons) {
    // A value of 0 launches nothing and gives the target no start.
    Animator.LaunchBurst(0, nullptr, 7, 0, 5, 0);
    EXPECT_FALSE(Animator.IsAnyFlying());

    Animator.LaunchBurst(0, nullptr, 7, 0, 3, 60);
    Stage.Wait(0.45);
    // One coin is still in the air, so the target gets no second start. The other two have landed
    // and are used again, which keeps the count at three.
    Animator.LaunchBurst(0, nullptr, 7, 0, 2, 5);
    Stage.Wait(1);
    EXPECT_EQ(Target.Calls, "start 20 20 20 2 end");
    EXPECT_EQ(Stage.Object("air").Children().size(), 3);

    EXPECT_THROW(Animator.LaunchBurst(0, nullptr, 8, 0, 1, 1), Core::KeyError);
    // This scene adds a second Purse with the id 7.
    auto& other = Stage.Load(R"({"CoinAnimator": {}, "Purse": {}})").GetComponent<CoinAnimator>();
    EXPECT_THROW(other.InitImpl(Stage.Display()), Core::KeyError);
}

} // namespace
} // namespace PelluxUiKit
