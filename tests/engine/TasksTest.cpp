/*
 * Checks when coroutine tasks run, wait, fail and end. The fixture's small coroutines write
 * numbers into Notes, and tests start them through the scheduler or a component, step the engine
 * and compare the numbers. A started task runs at once up to its first wait, so a note can appear
 * before the first step. From then on it moves only when the engine steps.
 */
#include "core/Exception.h"
#include "engine/Tasks/TaskScheduler.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <thread>

namespace Loom {
namespace {

using testing::ElementsAre;

// Something for a task to be bound to: when it is destroyed, the task ends with it.
struct Owner : Trackable {};
struct Runner : Component {};

class Tasks : public testing::Test {
protected:
    Task<int> Double(int value) {
        co_await Delay(0.1f);
        // Thrown after the delay, so the exception arises in a resumed coroutine and not in the
        // call that started it.
        if (value < 0)
            throw Exception("negative {}", value);
        co_return value * 2;
    }

    Task<> NoteDoubleOf(int value) { Notes.push_back(co_await Double(value)); }

    Task<> NoteFailureOf(int value) {
        try {
            co_await Double(value);
        } catch (const Exception&) {
            Notes.push_back(value);
        }
    }

    // The unnamed parameter lives in the coroutine's frame, so its use count tells whether the
    // frame has been freed.
    Task<> NoteFrames(std::shared_ptr<int> /*held*/ = {}) {
        for (;;) {
            Notes.push_back(static_cast<int>(Game->Time().Frame()));
            co_await NextFrame();
        }
    }

    // The function is taken by value, because the coroutine outlives the expression that started
    // it and may make the call frames later.
    Task<> CallThenNote(std::function<void()> call, int framesBefore) {
        for (int i = 0; i < framesBefore; ++i)
            co_await NextFrame();
        call();
        Notes.push_back(1);
        co_await NextFrame();
        Notes.push_back(2);
    }

    Task<> NoteAfter(TaskHandle other) {
        co_await WaitFor(other);
        Notes.push_back(0);
    }

    Task<> WaitForThrowingCondition() {
        // False in frame 0, so the exception comes from a later check by the scheduler and not
        // from Start.
        co_await WaitUntil([this] { return Game->Time().Frame() > 0 ? throw Exception("bad condition") : false; });
    }

    // Declared before Game and so destroyed after it: tasks that are still alive when Game goes
    // down have a valid list to refer to.
    std::vector<int> Notes;
    Testing::TestEngine Game;
};

TEST_F(Tasks, DelayCountsGameTimeWhileFramesGoOnRegardless) {
    Game->Tasks().Start(NoteDoubleOf(21));
    // With a scale of 0 the delay makes no progress during the next 32 steps, while waits for a
    // frame go on. Once the scale is back, five steps are too few for 0.1 seconds and the sixth
    // completes it.
    Game->Time().SetScale(0);
    const TaskHandle frames = Game->Tasks().Start(NoteFrames());
    Game.Step(2);
    frames.Stop();
    Game.Step(30);
    Game->Time().SetScale(1);
    Game.Step(5);
    EXPECT_THAT(Notes, ElementsAre(0, 1, 2));
    Game.Step();
    EXPECT_THAT(Notes, ElementsAre(0, 1, 2, 42));
}

TEST_F(Tasks, ATaskStartedEarlierInAFrameStillWaitsForTheNext) {
    // The posted call runs inside the first frame and the task notes 1 there. Were it resumed
    // again in the same frame, the notes would begin with 1 twice.
    Game->Tasks().Post([&] { Game->Tasks().Start(NoteFrames()); });
    Game.Step(2);
    EXPECT_THAT(Notes, ElementsAre(1, 2));
}

TEST_F(Tasks, AnExceptionReachesTheAwaiterOrElseTheLog) {
    Game->Tasks().Start(NoteFailureOf(-1));
    const TaskHandle failing = Game->Tasks().Start(NoteDoubleOf(-2));
    Game->Tasks().Start(NoteAfter(failing));
    Game->Tasks().Start(WaitForThrowingCondition());
    Game.Wait(1);
    // The awaiter caught the failure of -1. The 0 shows that waiting for a failed task ends
    // normally, without passing the exception on.
    EXPECT_THAT(Notes, ElementsAre(-1, 0));
    // The condition fails in the first frame and the other task only after its delay, which gives
    // this order. The caught failure of -1 is not logged.
    EXPECT_THAT(Game.Logged(ELogSeverity::Exception), ElementsAre("bad condition", "negative -2"));
}

TEST_F(Tasks, ATaskEndsAndFreesItsLocalsWhenStoppedOrphanedOrShutDown) {
    const auto held = std::make_shared<int>();
    auto owner = std::make_unique<Owner>();
    const TaskHandle stopped = Game->Tasks().Start(NoteFrames(held));
    const TaskHandle orphaned = Game->Tasks().Start(*owner, NoteFrames(held));
    const TaskHandle shutDown = Game->Tasks().Start(NoteFrames(held));

    stopped.Stop();
    owner.reset();
    // Both end at once, before the next step.
    EXPECT_FALSE(stopped.IsRunning() || orphaned.IsRunning());
    Game.Step();
    // Three zeros from the starts, then a single 1 from the task that was left.
    EXPECT_THAT(Notes, ElementsAre(0, 0, 0, 1));
    // One count is the test's own and the other belongs to the task still running. Restart then
    // frees that one too.
    EXPECT_EQ(held.use_count(), 2);

    Game.Restart();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(shutDown.IsRunning());
    shutDown.Stop();
}

TEST_F(Tasks, ARoutineSurvivesDisablingButNotAMomentOfDeactivation) {
    SceneObject& parent = Game->Scene().Root().CreateChild("parent");
    Runner& runner = parent.CreateChild("child").AddComponent<Runner>();
    runner.StartRoutine(NoteFrames());
    runner.SetEnabled(false);
    Game.Step();
    parent.SetActive(false);
    // On an inactive object the routine does not start, so it adds no note either.
    EXPECT_FALSE(runner.StartRoutine(NoteFrames()).IsRunning());
    parent.SetActive(true);
    Game.Step();
    // The 0 and 1 come from before the deactivation. Activating the parent again does not bring
    // the routine back.
    EXPECT_THAT(Notes, ElementsAre(0, 1));
}

TEST_F(Tasks, ARoutineThatDeactivatesItsObjectRunsOnToItsNextWait) {
    // With 0 the object is deactivated while StartRoutine is still running, with 1 during a later
    // frame. In both cases the note after the call is made, and the one after the next wait is
    // not.
    for (const int framesBefore : {0, 1}) {
        Notes.clear();
        SceneObject& object = Game->Scene().Root().CreateChild("splash");
        object.AddComponent<Runner>().StartRoutine(CallThenNote([&] { object.SetActive(false); }, framesBefore));
        Game.Step(3);
        EXPECT_THAT(Notes, ElementsAre(1));
    }
}

TEST_F(Tasks, CallsPostedFromAnotherThreadRunInTheNextFrame) {
    std::thread::id caller;
    // Joining first means that the post has been made before the test goes on. The call itself has
    // not run yet, so the id is still the empty one until Step runs it on this thread.
    std::jthread([&] { Game->Tasks().Post([&] { caller = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(caller, std::thread::id());
    Game.Step();
    EXPECT_EQ(caller, std::this_thread::get_id());
}

} // namespace
} // namespace Loom
