/*
 * Tests how a context starts, switches between feature groups, runs frames and fails. Small
 * systems and services write their calls and the signals they read into a Journal, which reaches
 * them as init data. The Context fixture runs a whole World and compares the journal lines of each
 * frame, while the last two tests drive a bare QuorSystemsContext. Order matters throughout:
 * groups are added before Start, and a requested switch happens only inside the next run.
 */
#include "quorframework/QuorTestSupport.h"

namespace EcsTest {
namespace {

/// Writes each call into the journal, as "A.Init".
template <char Name>
struct Spy : IQuorInitSystem, IQuorRunSystem, IQuorResumeSystem, IQuorPauseSystem {
    // Null until Init has run, so a Resume, Run or Pause that came before Init would dereference
    // null.
    Journal* Log = nullptr;

    void Init(IQuorSystemsInitData& initData) override {
        Log = &initData.As<Journal>();
        Note(".Init");
    }
    void Resume(IQuorSystemsInitData&) override { Note(".Resume"); }
    void Run() override { Note(".Run"); }
    void Pause() override { Note(".Pause"); }
    void Note(const std::string& call) { Log->Lines.push_back(Name + call); }

    QUOR_INJECT(Spy)
};

struct WriterSystem : IQuorInitSystem, IQuorRunSystem {
    IQuorSignalWrite<Ev> Write;

    // The value tells the source apart: 1 comes from Init, 2 from a run.
    void Init(IQuorSystemsInitData&) override { Write.Add().Set(1); }
    void Run() override { Write.Add().Set(2); }

    QUOR_INJECT(WriterSystem, Write)
};

/// Notes the signals it reads, and throws in every run that has a negative one.
struct ReaderSystem : IQuorInitSystem, IQuorRunSystem {
    IQuorSignalRead<Ev> Read;
    Journal* Log = nullptr;

    void Init(IQuorSystemsInitData& initData) override { Log = &initData.As<Journal>(); }
    void Run() override {
        for (const Ev& ev : Read) {
            // The throw comes before the note, so a negative signal and those after it leave no
            // line.
            if (ev.Value < 0)
                throw Core::Exception("negative");
            Log->Lines.push_back(std::to_string(ev.Value));
        }
    }

    QUOR_INJECT(ReaderSystem, Read)
};

// Reads and writes the same signal, so it would have to run before itself; ordering must refuse
// it.
struct EchoSystem : ReaderSystem {
    IQuorSignalWrite<Ev> Write;
    QUOR_INJECT_DERIVED(EchoSystem, ReaderSystem, Write)
};

struct FollowerSystem : IQuorSystem {
    QUOR_INJECT(FollowerSystem)
    QUOR_ORDER(QuorAfter<WriterSystem>())
};

struct SpareService : QuorServiceBase {
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext&) override {
        initData.As<Journal>().Lines.push_back("Spare");
    }
    QUOR_SERVICE(SpareService)
};

struct MainService : QuorServiceBase {
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override {
        // Asking lazily must not initialise SpareService on the spot: the test expects "Main"
        // before "Spare".
        services.GetLazy<SpareService>();
        initData.As<Journal>().Lines.push_back("Main");
    }
    QUOR_SERVICE(MainService)
};

struct ClientSystem : Spy<'C'> {
    QuorService<MainService> Service;
    QUOR_INJECT_DERIVED(ClientSystem, Spy, Service)
};

struct Context : testing::Test {
    World Game;

    // Runs one frame and takes what was logged. If the run throws, Take is not reached and the
    // lines stay for the next call.
    std::vector<std::string> Frame() {
        Game.Run();
        return Game.Log.Take();
    }

    std::vector<std::string> SwitchTo(std::optional<int> groupId) {
        Game.RequestFeaturesGroupSwitchOnNextRun(groupId);
        return Frame();
    }
};

TEST_F(Context, SwitchesCallEachStepOfTheLifecycleAtItsTime) {
    Game.Background = MakeFeatures<QuorFeature<Spy<'G'>>>();
    Game.Group<Spy<'A'>>(0).Group<Spy<'B'>>(1).Start();
    EXPECT_EQ(Game.ActiveFeaturesGroupId(), std::nullopt);

    EXPECT_THAT(Frame(), ElementsAre("G.Init", "A.Init", "G.Resume", "A.Resume", "G.Run", "A.Run"));
    // The later request for 0 replaces this one. As group 0 is already active, nothing is paused
    // or resumed.
    Game.RequestFeaturesGroupSwitchOnNextRun(1);
    EXPECT_THAT(SwitchTo(0), ElementsAre("G.Run", "A.Run"));
    // Group 1 is initialised only on its first activation, and the background system G is
    // initialised again along with it.
    EXPECT_THAT(SwitchTo(1),
                ElementsAre("G.Pause", "A.Pause", "G.Init", "B.Init", "G.Resume", "B.Resume", "G.Run", "B.Run"));
    EXPECT_EQ(Game.ActiveFeaturesGroupId(), 1);
    // With no active group nothing runs, not even the background system.
    EXPECT_THAT(SwitchTo(std::nullopt), ElementsAre("G.Pause", "B.Pause"));
    // Both systems were initialised for group 0 earlier, so coming back only resumes them.
    EXPECT_THAT(SwitchTo(0), ElementsAre("G.Resume", "A.Resume", "G.Run", "A.Run"));

    // The failing run returns no lines, so anything it logged shows up in the next Frame. Across
    // both runs the old group is paused and nothing runs.
    EXPECT_FAILS(SwitchTo(7), "group 7 does not exist");
    EXPECT_THAT(Frame(), ElementsAre("G.Pause", "A.Pause"));
}

TEST_F(Context, InitialisesEveryServiceAndNoSystem) {
    Game.Group<ClientSystem>(0).Start();
    // Start initialises SpareService although no system injects it, but "C.Init" is absent because
    // systems wait for their group's activation.
    EXPECT_THAT(Game.Log.Take(), ElementsAre("Main", "Spare"));
}

TEST_F(Context, SignalsFlowInTheDerivedOrderAndEndWithTheFrame) {
    const auto outside = Game.Pools().GetSignalWrite<Ev>();
    Game.Group<ReaderSystem, WriterSystem>(0).Start();
    EXPECT_THAT(Game.RunOrder(0), ElementsAre("WriterSystem", "ReaderSystem"));

    outside.Add().Set(8);
    const QuorEnt ent = Game.Ecs().CreateEnt();
    // The first activation clears the world: signal 8 and the entity are gone. The 1 survives
    // because Init writes it after that.
    EXPECT_THAT(Frame(), ElementsAre("1", "2"));
    EXPECT_FALSE(Game.Ecs().IsEntAlive(ent));

    outside.Add().Set(9);
    // Without a switch, a signal written between frames lives through the next one, then ends with
    // it.
    EXPECT_THAT(Frame(), ElementsAre("9", "2"));
    EXPECT_THAT(Frame(), ElementsAre("2"));
}

TEST_F(Context, AThrowingSystemSkipsTheRestOfTheFrameAndItsBoundary) {
    Game.Group<ReaderSystem, WriterSystem, Spy<'A'>>(0).Start();
    Frame();
    Game.Pools().GetSignalWrite<Ev>().Add().Set(-1);
    EXPECT_FAILS(Game.Run(), "negative");
    // The failed frame kept its signals, -1 and 2. Changing -1 to 5 lets the next run pass: the
    // writer adds another 2, so the reader sees 5, 2, 2.
    Game.Pools().GetSignalRead<Ev>().GetAny().Set(5);
    EXPECT_THAT(Frame(), ElementsAre("5", "2", "2", "A.Run"));
}

TEST_F(Context, InitRefusesFeaturesThatMakeNoWorld) {
    EXPECT_FAILS((World().Group<Spy<'A'>, EchoSystem>(0).Start()),
                 "failed to order\ndesc: \nsystems priority: 0\ntype: self-cyclic\nEchoSystem");
    // One system type may not belong to two groups.
    EXPECT_THROW(World().Group<WriterSystem>(0).Group<WriterSystem>(1).Start(), Core::KeyError);
    // QuorAfter draws WriterSystem into the order, but no such system was registered in the group.
    EXPECT_THROW((World().Group<FollowerSystem, ReaderSystem>(0).Start()), Core::KeyError);
    EXPECT_FAILS(World().Group<>(3).Group<>(3).Start(), "Group with id 3 already exists.");

    EXPECT_THROW(Game.Run(), Core::NullError);
    Game.Start();
    EXPECT_FAILS(Game.Start(), "context is already inited");
}

TEST(SystemsContext, AGroupWhoseInitThrewStaysInitedAndInactive) {
    // Plain init data that is no Journal, so the cast in the Init of Spy throws.
    IQuorSystemsInitData notAJournal;
    Spy<'A'> system;
    QuorSystemsContext context(notAJournal);
    QuorSystemsGroup& group = context.AddGroup(0).AddSystem(system);
    EXPECT_FAILS(group.RunSystems(), "Group is not inited!");

    context.RequestSwitchOnNextRun(0);
    EXPECT_THROW(context.Run(), Core::CastError);
    // The failed switch is not retried, and the group still counts as initialised, so it accepts
    // no more systems.
    EXPECT_FAILS(context.Run(), "Group is inactive!");
    EXPECT_FAILS(group.PauseSystems(), "Group is already inactive!");
    EXPECT_FAILS(group.AddSystem(system), "Impossible to add system if systems of the group is already inited.");
}

TEST(SystemsContext, ARequestMadeDuringASwitchTakesEffectAtTheNextRun) {
    Journal log;
    // The callback runs during the switch to 0. Its request must stay pending until the second Run
    // instead of being used up or cleared by the current switch.
    QuorSystemsContext context(log, [&] { context.RequestSwitchOnNextRun(1); });
    context.AddGroup(0);
    context.AddGroup(1);
    context.RequestSwitchOnNextRun(0);
    context.Run();
    EXPECT_EQ(context.ActiveGroupId(), 0);
    context.Run();
    EXPECT_EQ(context.ActiveGroupId(), 1);
}

} // namespace
} // namespace EcsTest
