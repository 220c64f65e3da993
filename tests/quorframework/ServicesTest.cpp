/*
 * Checks when a services context initialises its services, by having each one write its name to a
 * shared journal once its own initialisation is done. Asking for a lazy handle only registers a
 * service; using the handle, or the final pass, initialises it.
 */
#include "quorframework/QuorTestSupport.h"

namespace EcsTest {
namespace {

/// Takes a lazy handle to `Sibling` while it initialises, and uses it there when `IsEager`.
template <class Sibling, bool IsEager>
struct Linked : QuorServiceBase {
    QuorServiceLazy<Sibling> Other;

    // The name is written last, so a sibling used eagerly appears in the journal before the
    // service that needed it.
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override {
        Other = services.GetLazy<Sibling>();
        if (IsEager)
            Other.Get();
        initData.As<Journal>().Lines.push_back(TypeId::OfObject(*this).Name());
    }
};

// These two refer to each other but do not use their handles while initialising, so the ring is
// harmless.
struct Pong;
struct Ping : Linked<Pong, false> {
    QUOR_SERVICE(Ping)
};
struct Pong : Linked<Ping, false> {
    QUOR_SERVICE(Pong)
};
struct Eager : Linked<Ping, true> {
    QUOR_SERVICE(Eager)
};

// Here each needs the other initialised first, so neither can finish.
struct Egg;
struct Hen : Linked<Egg, true> {
    QUOR_SERVICE(Hen)
};
struct Egg : Linked<Hen, true> {
    QUOR_SERVICE(Egg)
};

struct Services : testing::Test {
    Journal Log;
    QuorServicesContext Context{Log};
};

TEST_F(Services, AreInitialisedOnceWhenFirstUsed) {
    const QuorServiceLazy<Eager> lazy = Context.GetLazy<Eager>();
    EXPECT_THAT(Log.Take(), IsEmpty());

    Eager& eager = lazy.Get();
    EXPECT_EQ(&Context.Get<Eager>(), &eager);
    EXPECT_THAT(Log.Take(), ElementsAre("Ping", "Eager"));

    // Following the handles goes from Ping to Pong and back, and this first use initialises Pong.
    // The final pass then finds it done, so its name appears once.
    EXPECT_EQ(&*eager.Other->Other->Other, &Context.Get<Ping>());
    Context.FinalizeInit();
    EXPECT_THAT(Log.Take(), ElementsAre("Pong"));
}

TEST_F(Services, TheFinalPassReachesServicesRegisteredDuringIt) {
    Context.GetLazy<Pong>();
    Context.FinalizeInit();
    EXPECT_THAT(Log.Take(), ElementsAre("Pong", "Ping"));
}

TEST_F(Services, ACycleOfInitialisationsFailsForGood) {
    const char* message =
        "services EcsTest.Hen is already initing, perhaps, there is some cycling dependencies in init";
    EXPECT_FAILS(Context.Get<Hen>(), message);
    EXPECT_FAILS(Context.FinalizeInit(), message);
}

TEST_F(Services, AnEmptyLazyHandleAndInitDataOfAnotherTypeThrow) {
    EXPECT_THROW(QuorServiceLazy<Ping>().Get(), Core::NullError);
    IQuorServicesInitData plain;
    EXPECT_THROW(QuorServicesContext(plain).Get<Ping>(), Core::CastError);
}

} // namespace
} // namespace EcsTest
