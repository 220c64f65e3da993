/*
 * Tests how systems get their fields bound and how classes are inspected. EverythingSystem and its
 * base StepBase declare the supported field kinds and ordering attributes. The injection tests
 * bind them through a World, or through a bare QuorInjector with hand-made sources, and then check
 * that each field reaches the same object as the context. The reflection tests read the same
 * classes for their fields, attributes and subclasses, so changing a declaration here alters
 * several expected lists.
 */
#include "quorframework/QuorTestSupport.h"
#include "quorframework/Reflection/QuorReflection.h"

// Lies in the global namespace on purpose: the injector must leave it unbound.
struct GlobalSystem : QuorFramework::IQuorSystem {
    QuorFramework::QuorEcsHandle Ecs;
    QUOR_INJECT(GlobalSystem, Ecs)
};

namespace SystemTools {
// The namespace name begins with System, which is enough for the injector to pass over the class.
struct ToolSystem : QuorFramework::IQuorSystem {
    QuorFramework::QuorEcsHandle Ecs;
    QUOR_INJECT(ToolSystem, Ecs)
};
} // namespace SystemTools

namespace Loom {
struct EngineSystem : QuorFramework::IQuorSystem {
    QUOR_INJECT(EngineSystem)
};
} // namespace Loom

namespace EcsTest {
namespace {

// Declared ahead so that systems can name the services as field types before, or without, a
// definition.
class BankService;
class UndeclaredService;

class StepBase : public IQuorRunSystem {
public:
    void Run() override { _ev.Add().Set(Step()); }

protected:
    virtual int Step() = 0;

private:
    // Private in the base, yet it must be bound when a derived system is injected.
    IQuorSignalWrite<Ev> _ev;

    QUOR_INJECT(StepBase, _ev)
    QUOR_ORDER(QuorAfter<GlobalSystem>(), QuorBeforeAll(1))
};

struct EverythingSystem final : StepBase {
    QuorService<BankService> Bank;
    QuorEcsHandle Ecs;
    IQuorNfSignalWrite<NfCmd> NfWrite;
    IQuorNfSignalRead<NfCmd> NfRead;
    IQuorDataFull<Data> DataFull;
    IQuorDataGet<Data> DataGet;
    IQuorCompFull<DollComp> DollsFull;
    IQuorCompGet<DollComp> Dolls;
    QuorFilter<DollComp> All;
    QuorFilter<DollComp>::Exc<BusyTag> Idle;
    // Left out of the macro below on purpose, so it stays unbound.
    IQuorSignalRead<Ev> Unlisted;

    int Step() override { return 7; }

    QUOR_INJECT_DERIVED(EverythingSystem, StepBase, Bank, Ecs, NfWrite, NfRead, DataFull, DataGet, DollsFull, Dolls,
                        All, Idle)
    QUOR_ORDER(QuorBeforeAll(2))
};

class BankService final : public QuorServiceBase {
    void InitImpl(IQuorServicesInitData&, IQuorServicesContext&) override {}

    QUOR_SERVICE(BankService)
};

struct OrphanSystem : IQuorSystem {
    QuorService<UndeclaredService> Service;
    QUOR_INJECT(OrphanSystem, Service)
};

struct ReaderSystem : IQuorSystem {
    IQuorSignalRead<Ev> First;
    IQuorSignalRead<Ev> Second;
    QuorEcsHandle Ecs;
    QUOR_INJECT(ReaderSystem, First, Second, Ecs)
};

using enum QuorInjector::EMethodType;

TEST(Injection, BindsEveryKindOfFieldToTheObjectsOfTheContext) {
    World world;
    world.Start();
    EverythingSystem system;
    world.Injector().InjectInto(system);

    EXPECT_EQ(&*system.Bank, &world.Services().Get<BankService>());
    EXPECT_EQ(&*system.Ecs, &world.Ecs());

    // The signal can be read in the same frame, which shows that the inherited private field
    // writes to the context's pool.
    system.Run();
    EXPECT_THAT(Values(world.Pools().GetSignalRead<Ev>()), ElementsAre(7));

    system.NfWrite.AddNf().Set(1);
    system.DataFull.Add().Set(2);
    // Commands sent through NfWrite become readable only after the frame boundary.
    world.Pools().OnNextFrame();
    EXPECT_THAT(Values(system.NfRead), ElementsAre(1));
    EXPECT_THAT(Values(system.DataGet), ElementsAre(2));

    const QuorEnt ent = system.Ecs->CreateEnt();
    system.DollsFull.Add(ent).Set(3);
    // The busy tag takes the entity out of Idle but leaves it in All, so the two filters must be
    // bound differently.
    world.Ecs().GetCompFull<BusyTag>().Add(ent);
    EXPECT_EQ(system.Dolls.Get(system.All.GetAny()).Value, 3);
    EXPECT_TRUE(system.Idle.IsEmpty());

    // Using an unbound field throws with a message that starts with the field's type.
    EXPECT_THAT([&] { system.Unlisted.IsEmpty(); },
                testing::ThrowsMessage<Core::NullError>(testing::StartsWith("IQuorSignalRead<")));
}

TEST(Injection, PassesOverClassesOfTheGlobalAndSystemNamespaces) {
    World world;
    world.Start();
    GlobalSystem global;
    SystemTools::ToolSystem tool;
    world.Injector().InjectInto(global);
    world.Injector().InjectInto(tool);
    EXPECT_THROW(*global.Ecs, Core::NullError);
    EXPECT_THROW(*tool.Ecs, Core::NullError);
}

TEST(Injection, AServiceThatIsDeclaredNowhereIsAnError) {
    World world;
    // The service is only declared by name, so no instance can be found for the field and Start
    // fails.
    EXPECT_THROW(world.Group<OrphanSystem>(0).Start(), Core::KeyError);
}

TEST(Injection, TheFirstMostExactSourceIsAskedOnceAndFieldsWithoutOneKeepTheirValue) {
    QuorSignalPool<Ev> pool;
    std::vector<std::string> asked;
    const auto byField = [&](const QuorFieldInfo& field) -> void* {
        asked.push_back(field.DeclaringClass.Name() + '.' + field.Name);
        // The result travels as void*, so it must be converted to the exact base the receiver
        // casts back to; another base could have a different address.
        return static_cast<IQuorPoolInternal*>(&pool);
    };
    const QuorSourceObject source{TypeId::Of<Journal>(), {{"ByField", byField}}};
    QuorInjector injector;
    // Never asked, because an exact source exists for the field type. Calling it would fail, as
    // its method isn't among those the source object has.
    injector.AddSource(source, TypeId::Of<QuorGeneric<IQuorSignalRead>>(), "Missing", Simple);
    injector.AddSource(source, TypeId::Of<IQuorSignalRead<Ev>>(), "ByField", SimpleAcceptFieldInfo);
    // Equally exact but added later, so the earlier source wins.
    injector.AddSource(source, TypeId::Of<IQuorSignalRead<Ev>>(), "Missing", Simple);

    QuorEcs ecs;
    ReaderSystem system;
    system.Ecs = QuorEcsHandle(ecs);
    injector.InjectInto(system);

    // First and Second have the same type, so the object found for First is reused for Second
    // without a second call.
    EXPECT_THAT(asked, ElementsAre("ReaderSystem.First"));
    pool.Add().Set(5);
    EXPECT_THAT(Values(system.Second), ElementsAre(5));
    // QuorEcs has no source yet, so the handle set by hand is kept.
    EXPECT_EQ(&*system.Ecs, &ecs);

    // Once a source exists for the type, its missing method becomes an error rather than leaving
    // the field alone.
    injector.AddSource(source, TypeId::Of<QuorEcs>(), "Missing", Simple);
    EXPECT_FAILS(injector.InjectInto(system), "source Journal does not have base method with name Missing");
}

TEST(Reflection, ClassifiesOwnFieldsBeforeInheritedOnes) {
    using enum QuorReflection::EKind;
    // The base's signal writer comes last. The entity handle, component accessors and filters are
    // absent because they are not reported as system fields.
    const std::vector<QuorReflection::SystemField> expected = {
        {Service, TypeId::Of<BankService>()}, {NfSignalWrite, TypeId::Of<NfCmd>()}, {NfSignalRead, TypeId::Of<NfCmd>()},
        {DataFull, TypeId::Of<Data>()},       {DataGet, TypeId::Of<Data>()},        {SignalWrite, TypeId::Of<Ev>()}};
    EXPECT_EQ(QuorReflection::EnumerateSystemFields(TypeId::Of<EverythingSystem>()), expected);
}

TEST(Reflection, YieldsInheritedAttributesAtEachLevelUnlessHidden) {
    using testing::Field;
    using testing::VariantWith;
    const auto after = VariantWith<QuorAfterAttribute>(testing::_);
    const auto beforeAll = [](int priority) {
        return VariantWith<QuorBeforeAllAttribute>(Field(&QuorBeforeAllAttribute::Priority, priority));
    };
    // Each level lists its own attributes and then the inherited ones. At the lower level,
    // priority 2 hides the base's priority 1 while QuorAfter is passed on; the base level then
    // gives both of its own.
    EXPECT_THAT(QuorReflection::EnumerateAttributes(TypeId::Of<EverythingSystem>()),
                ElementsAre(beforeAll(2), after, after, beforeAll(1)));
}

TEST(Reflection, ScansTheDeclaredClassesOfTheGameAlone) {
    std::vector<std::string> names;
    for (const QuorClass* type : QuorReflection::EnumerateGameTypes())
        names.push_back(type->Id.Name());
    // A superset check, since other classes in the same program may be found as well.
    EXPECT_THAT(names, testing::IsSupersetOf({"BankService", "StepBase", "ReaderSystem"}));
    EXPECT_THAT(names, testing::Each(testing::Not(testing::AnyOf("ToolSystem", "EngineSystem", "QuorServiceBase"))));

    // StepBase is abstract, so the instance has to be of its concrete subclass.
    const auto step = QuorReflection::InstantiateGameTypeWithBaseType<StepBase>();
    EXPECT_NE(dynamic_cast<EverythingSystem*>(step.get()), nullptr);
    // The requested type itself does not count, and nothing derives from this ReaderSystem. The
    // class of that name in another test lies in a separate unnamed namespace.
    EXPECT_EQ(QuorReflection::InstantiateGameTypeWithBaseType<ReaderSystem>(), nullptr);
}

} // namespace
} // namespace EcsTest
