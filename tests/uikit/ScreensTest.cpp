/*
 * Sends screen commands through a small context and checks which screens open and close, and in
 * what order. A test writes show and hide commands, Apply runs the context, ScreensSystem acts on
 * the commands, and ReportSystem turns the resulting events into a string. The screen types form a
 * tree: Menu may carry Shop or Options, and Shop may carry Payment. Offer has no parent, and Toast
 * stands outside the stack.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasHitTester.h"
#include "quorframework/Context/QuorContextBase.h"
#include "uikit/Screens/ScreensService.h"
#include "uikit/Screens/ScreensSystemBase.h"
#include "uikit/Screens/UiCtxBase.h"
#include "uikit/Screens/UiScreenLocker.h"
#include "uikit/UiStage.h"

#include <limits>

namespace PelluxUiKit::ScreensTest {

using namespace QuorFramework;
using Core::TypeId;
using testing::ThrowsMessage;

struct Toast : UiScreenBase {
    // A null hierarchy makes this an overlay, which opens and closes without touching the stack.
    HierarchyDesc* Hierarchy() override { return nullptr; }
    CORE_DERIVED_FIELDS(Toast, UiScreenBase)
};

struct Offer : UiScreenBase {
    CORE_DERIVED_FIELDS(Offer, UiScreenBase)
};

struct Payment : UiScreenBase {
    // Blocks a show that would have to hide this screen to make room. A hide command for it, or
    // for a screen below it, still works.
    bool IsOnlyDirectHideAllowed() const override { return true; }
    CORE_DERIVED_FIELDS(Payment, UiScreenBase)
};

struct Shop : UiScreenBase {
    Shop() { Hierarchy()->Add<Payment>(); }
    CORE_DERIVED_FIELDS(Shop, UiScreenBase)
};

struct Options : UiScreenBase {
    CORE_DERIVED_FIELDS(Options, UiScreenBase)
};

struct Menu : UiScreenBase {
    Menu() { Hierarchy()->Add<Shop>().Add<Options>(); }
    CORE_DERIVED_FIELDS(Menu, UiScreenBase)
};

LOOM_COMPONENT(Toast)
LOOM_COMPONENT(Offer)
LOOM_COMPONENT(Payment)
LOOM_COMPONENT(Shop)
LOOM_COMPONENT(Options)
LOOM_COMPONENT(Menu)

struct Setting : IQuorSystemsInitData, IQuorServicesInitData {
    Core::Ref<UiCtxBase> Ui;
    ScreensSystemBase::PriorityMap Priorities;
    /// What the last run reported: " -Shop +Offer(7)".
    std::string Events;
};

struct ScreensSystem : ScreensSystemBase, IQuorInitSystem {
    void Init(IQuorSystemsInitData& initData) override { Given = &initData.As<Setting>(); }
    UiCtxBase& Ctx() const override { return *Given->Ui; }
    // Hands out the live map, so a test can change priorities between runs.
    const PriorityMap& Priority() const override { return Given->Priorities; }

    Setting* Given = nullptr;
    QUOR_INJECT_DERIVED(ScreensSystem, ScreensSystemBase)
};

struct ReportSystem : IQuorInitSystem, IQuorRunSystem {
    void Init(IQuorSystemsInitData& initData) override { Events = &initData.As<Setting>().Events; }

    void Run() override {
        // A run starts a fresh report, in which hides come before shows whatever order they
        // happened in.
        Events->clear();
        for (const ScreenHiddenEv& ev : HiddenEv)
            *Events += " -" + ev.Type.Name();
        for (const ScreenShownEv& ev : ShownEv)
            *Events += " +" + ev.Type.Name() + (ev.DataB.Int ? fmt::format("({})", ev.DataB.Int) : "");
    }

    IQuorSignalRead<ScreenShownEv> ShownEv;
    IQuorSignalRead<ScreenHiddenEv> HiddenEv;
    std::string* Events = nullptr;
    QUOR_INJECT(ReportSystem, ShownEv, HiddenEv)
};

struct Context : QuorContextBase {
    std::vector<QuorFeaturesGroup> FeaturesGroups() const override {
        return {{0, MakeFeatures<QuorFeature<ScreensSystem, ReportSystem>>()}};
    }
};

class Screens : public testing::Test {
protected:
    Screens() {
        Given.Ui = Stage.Get<UiCtxBase>("ui");
        Given.Ui->InitScreens();
        Ecs.Init(Given, Given);
        Ecs.RequestFeaturesGroupSwitchOnNextRun(0);
        Ecs.Run();
    }

    template <class T>
    void Show(bool canHideCurrent = false, int payload = 0) {
        Ecs.Pools().GetNfSignalWrite<ScreenShowCmd>().AddNf().Set<T>(canHideCurrent, {}, {.Int = payload});
    }

    template <class T>
    void Hide() {
        Ecs.Pools().GetNfSignalWrite<ScreenHideCmd>().AddNf().Set(Given.Ui->Get<T>());
    }

    /// Runs until the commands have been read, and gives the events.
    std::string Apply() {
        // The report is cleared in each run, so the string returned is that of the second one.
        Ecs.Run();
        Ecs.Run();
        return Given.Events;
    }

    // Applies after each show, because a single run opens at most one screen of the stack.
    template <class... Ts>
    void Stack() {
        ((Show<Ts>(), Apply()), ...);
    }

    ScreensService& Service() { return Ecs.Services().Get<ScreensService>(); }

    UiStage Stage{R"(
        {"name": "ui", "UiCtxBase": {}, "Offer": {}, "Payment": {}, "Shop": {}, "Options": {}, "Menu": {}},
        {"name": "toast", "active": false, "Canvas": {}, "CanvasHitTester": {},
         "Toast": {"_shower": {"_canvases": ["."], "_raycasters": ["."]}}},
        {"name": "locker", "UiScreenLocker": {}})"};
    // Declared before Ecs and so destroyed after it; the systems keep pointers into this object.
    Setting Given;
    Context Ecs;
};

TEST_F(Screens, AnOverlayComesAndGoesBesideTheStack) {
    const auto& canvas = Stage.Get<Loom::Canvas>("toast");
    const auto& hitTester = Stage.Get<Loom::CanvasHitTester>("toast");
    // InitScreens has activated the object but left its canvas and hit tester off. Showing the
    // screen switches those two.
    EXPECT_TRUE(Stage.Object("toast").IsActive());
    EXPECT_FALSE(canvas.IsEnabled() || hitTester.IsEnabled());

    Show<Toast>();
    EXPECT_EQ(Apply(), " +Toast");
    EXPECT_TRUE(canvas.IsEnabled() && hitTester.IsEnabled() && Given.Ui->Get<Toast>().IsShown());
    EXPECT_TRUE(Service().IsAnyScreenShown());
    EXPECT_FALSE(Service().IsAnyHierarchicalScreenShown());

    Show<Menu>();
    Show<Toast>(false, 7);
    // Showing an open overlay again reports it with its new payload. It comes before Menu although
    // Menu was sent first.
    EXPECT_EQ(Apply(), " +Toast(7) +Menu");
    Stack<Shop>();
    Hide<Toast>();
    EXPECT_EQ(Apply(), " -Toast");
    EXPECT_FALSE(canvas.IsEnabled() || Service().IsScreenShown<Toast>());
    EXPECT_TRUE(Service().IsScreenShown<Shop>());
}

TEST_F(Screens, AHideCancelsEveryShowOfItsScreenButOnlyOnce) {
    Show<Toast>();
    Show<Toast>();
    Hide<Toast>();
    Show<Menu>();
    EXPECT_EQ(Apply(), " +Menu");

    Show<Menu>();
    // The hide is used up by cancelling the show, so the open Menu stays. With two hides, as
    // below, one cancels the show and the other closes Menu, even though both were written before
    // the show.
    Hide<Menu>();
    EXPECT_EQ(Apply(), "");

    Hide<Menu>();
    Hide<Menu>();
    Hide<Offer>();
    Show<Menu>();
    EXPECT_EQ(Apply(), " -Menu");
}

TEST_F(Screens, AHideTakesTheScreensAboveAlongTopFirst) {
    Stack<Menu, Shop, Payment>();
    Hide<Shop>();
    EXPECT_EQ(Apply(), " -Payment -Shop");
    Hide<Menu>();
    EXPECT_EQ(Apply(), " -Menu");
    EXPECT_FALSE(Service().IsAnyHierarchicalScreenShown());
}

TEST_F(Screens, AShowMakesRoomOnlyWhenItMayAndNothingBlocksIt) {
    Stack<Menu, Shop>();
    // Options may not hide Shop without permission, and Menu is already open beneath it, so
    // neither command has an effect.
    Show<Options>();
    Show<Menu>(true);
    EXPECT_EQ(Apply(), "");

    Stack<Payment>();
    // Payment refuses to be hidden this way, even by a show that has permission.
    Show<Options>(true);
    EXPECT_EQ(Apply(), "");

    // A direct hide in the same run lifts the block. Shop goes too, since Options fits on Menu but
    // not on Shop.
    Hide<Payment>();
    Show<Options>(true);
    EXPECT_EQ(Apply(), " -Payment -Shop +Options");

    Show<Offer>(true);
    EXPECT_EQ(Apply(), " -Options -Menu +Offer");
}

TEST_F(Screens, TheFirstAllowedShowOfLowestPriorityWinsAndTheOthersAreLost) {
    // Equal priorities go by order of sending, hence the payload 1. The losing commands are
    // dropped, not queued.
    Show<Shop>(true, 1);
    Show<Offer>(true);
    Show<Shop>(true, 2);
    EXPECT_EQ(Apply(), " +Shop(1)");
    EXPECT_EQ(Apply(), "");

    // 49 beats the default although Offer is sent second, and the maximum value keeps Options from
    // opening.
    Given.Priorities = {{TypeId::Of<Offer>(), 49}, {TypeId::Of<Options>(), std::numeric_limits<int>::max()}};
    Show<Menu>(true);
    Show<Offer>(true);
    EXPECT_EQ(Apply(), " -Shop +Offer");
    Show<Options>(true);
    EXPECT_EQ(Apply(), "");

    const auto allowed = std::make_shared<ScreensService::TypeSet>();
    Service().SetTemporallyAllowedScreens(allowed);
    // The service shares this set, so an insert after the call still counts. Menu then wins
    // although Shop was sent first.
    allowed->insert(TypeId::Of<Menu>());
    Show<Shop>(true);
    Show<Menu>(true);
    EXPECT_EQ(Apply(), " -Offer +Menu");
    Service().ResetTemporallyAllowedScreens();
    Show<Shop>();
    EXPECT_EQ(Apply(), " +Shop");
}

TEST_F(Screens, AMissingOrDoubledScreenIsReported) {
    Show<Context>();
    EXPECT_THAT([&] { Apply(); }, ThrowsMessage<Core::KeyError>("screen Context does not exist"));

    // The other Menu is in the fixture's scene, so the check reaches across loaded scenes.
    auto& ui = Stage.Load(R"({"UiCtxBase": {}, "Menu": {}})").GetComponent<UiCtxBase>();
    EXPECT_THROW(ui.InitScreens(), Core::KeyError);
}

TEST_F(Screens, TheLockerCountsItsLocks) {
    auto& locker = Stage.Get<UiScreenLocker>("locker");
    locker.SetLock(true);
    locker.SetLock(true);
    // Two locks need two unlocks; one more takes the counter below zero and throws.
    locker.SetLock(false);
    EXPECT_TRUE(locker.GetObject().IsActive());
    locker.SetLock(false);
    EXPECT_FALSE(locker.GetObject().IsActive());
    EXPECT_THAT([&] { locker.SetLock(false); }, ThrowsMessage<Core::Exception>("counter: -1"));
}

} // namespace PelluxUiKit::ScreensTest
