/*
 * Builds an ECS context once and then drives it frame by frame. Init makes the services and
 * systems contexts, registers the injector's sources, and then collects, injects and orders the
 * systems of one group after another; the services are finalised last. `_typeToSystem` owns one
 * instance per system class and the groups only refer to it, so a background system is the same
 * object, with the same state, in every group. Run lets the systems go first and then moves the
 * pools over the frame boundary.
 */
#include "quorframework/Context/QuorContextBase.h"

#include "quorframework/Ordering/QuorOrderer.h"
#include "quorframework/Ordering/QuorOrdererSortingException.h"

namespace QuorFramework {

using Core::TypeId;

namespace {

/// Offers the injector the `get` of `owner`, which takes the kind of description that its fields carry.
template <class Owner, class Result, class Description>
QuorSourceObject::Method ByType(Owner& owner, Result& (Owner::*get)(const Description&)) {
    // The cast is unchecked, so a source may be registered only for field types whose description
    // really is a `Description`. The method keeps a reference to `owner`, which must live as long
    // as the injector uses it.
    return
        [&owner, get](const QuorType& type) -> void* { return &(owner.*get)(static_cast<const Description&>(type)); };
}

} // namespace

QuorContextBase::QuorContextBase() = default;

QuorContextBase::~QuorContextBase() = default;

void QuorContextBase::Init(IQuorServicesInitData& servicesInitData, IQuorSystemsInitData& systemsInitData) {
    // `_systems` is set early in Init and not reset, so an Init that throws later on cannot be
    // repeated on the same context.
    if (_systems)
        throw Core::Exception("context is already inited");
    _services.emplace(servicesInitData);
    _systems.emplace(systemsInitData, [this] { OnFeaturesGroupSwitch(); });
    // This has to follow the creation of the services, which it refers to, and precede AddSystems,
    // which injects from these sources.
    AddInjectorSources();

    std::vector<TypeId> backgroundTypes;
    AddSystems(BackgroundFeatures(), backgroundTypes);
    for (const QuorFeaturesGroup& group : FeaturesGroups()) {
        // Each group starts from its own copy, because AddGroup reorders the list it gets:
        // background {A} with groups {B} and {C} gives {A, B} and {A, C}.
        std::vector<TypeId> types = backgroundTypes;
        AddSystems(group.Features, types);
        AddGroup(group.Id, std::move(types));
    }
    _services->FinalizeInit();
}

void QuorContextBase::Run() {
    ThrowIfNotInited();
    _systems->Run();
    _pools.OnNextFrame();
}

void QuorContextBase::RequestFeaturesGroupSwitchOnNextRun(std::optional<int> groupId) {
    ThrowIfNotInited();
    _systems->RequestSwitchOnNextRun(groupId);
}

std::optional<int> QuorContextBase::ActiveFeaturesGroupId() const {
    // Before Init this answers "no group", while the other calls that need the systems throw.
    return _systems ? _systems->ActiveGroupId() : std::nullopt;
}

std::vector<std::string> QuorContextBase::RunOrder(int groupId) const {
    ThrowIfNotInited();
    std::vector<std::string> names;
    for (const IQuorSystem* system : _systems->GetAllSystems(groupId))
        names.push_back(TypeId::OfObject(*system).Name());
    return names;
}

QuorServicesContext& QuorContextBase::Services() {
    ThrowIfNotInited();
    return *_services;
}

void QuorContextBase::AddInjectorSources() {
    const QuorSourceObject services{TypeId::Of<QuorServicesContext>(),
                                    {{"Get", ByType(*_services, &QuorServicesContext::GetService)}}};
    const QuorSourceObject pools{TypeId::Of<QuorPoolsContext>(),
                                 {{"GetPool", ByType(_pools, &QuorPoolsContext::GetPool)}}};
    const QuorSourceObject self{TypeId::Of<QuorContextBase>(), {{"GetEcs", [this]() -> void* { return &_ecs; }}}};
    const QuorSourceObject ecs{
        TypeId::Of<QuorEcs>(),
        {{"GetPool", ByType(_ecs, &QuorEcs::GetPool)}, {"GetFilter", ByType(_ecs, &QuorEcs::GetFilterCore)}}};

    using enum QuorInjector::EMethodType;
    _injector.AddSource(services, TypeId::Of<QuorServiceBase>(), "Get", GenericAcceptFieldType);
    for (TypeId handle : {TypeId::Of<QuorGeneric<IQuorSignalRead>>(), TypeId::Of<QuorGeneric<IQuorSignalWrite>>(),
                          TypeId::Of<QuorGeneric<IQuorNfSignalRead>>(), TypeId::Of<QuorGeneric<IQuorNfSignalWrite>>(),
                          TypeId::Of<QuorGeneric<IQuorDataGet>>(), TypeId::Of<QuorGeneric<IQuorDataFull>>()})
        _injector.AddSource(pools, handle, "GetPool", GenericAcceptGenericArgument);
    _injector.AddSource(self, TypeId::Of<QuorEcs>(), "GetEcs", Simple);
    for (TypeId handle : {TypeId::Of<QuorGeneric<IQuorCompGet>>(), TypeId::Of<QuorGeneric<IQuorCompFull>>()})
        _injector.AddSource(ecs, handle, "GetPool", GenericAcceptGenericArgument);
    _injector.AddSource(ecs, TypeId::Of<QuorFilterBase>(), "GetFilter", GenericAcceptFieldType);
}

void QuorContextBase::AddSystems(const QuorFeatureList& features, std::vector<TypeId>& types) {
    for (const auto& feature : features) {
        for (std::unique_ptr<IQuorSystem>& system : feature->Systems()) {
            const TypeId type = TypeId::OfObject(*system);
            // The map spans the background and all groups, so a class that two groups list is
            // refused too. A system for every group belongs in BackgroundFeatures.
            if (_typeToSystem.Find(type))
                throw Core::KeyError("system {} is listed twice", type.FullName());
            types.push_back(type);
            _injector.InjectInto(*system);
            _typeToSystem[type] = std::move(system);
        }
    }
}

void QuorContextBase::AddGroup(int groupId, std::vector<TypeId> types) {
    try {
        // Order rewrites `types` in place, and the loop below adds the systems in that sequence.
        QuorOrderer::Order(types, false);
    } catch (const QuorOrdererSortingException& failure) {
        throw Core::Exception(failure.GetFullMsg());
    }

    QuorSystemsGroup& group = _systems->AddGroup(groupId);
    for (TypeId type : types) {
        const auto* system = _typeToSystem.Find(type);
        // The ordered list can hold a class that came in through an ordering attribute alone.
        // There is no instance to run for it, so Init fails here.
        if (!system)
            throw Core::KeyError("an ordering attribute names {}, which no feature lists", type.FullName());
        // The group gets a reference to the instance, and `_typeToSystem` stays the owner. It is
        // declared before `_systems`, so the systems outlive the groups on destruction.
        group.AddSystem(**system);
    }
}

void QuorContextBase::OnFeaturesGroupSwitch() {
    // Both are emptied, not replaced, because injected handles point at their pools and filters.
    _pools.Clear();
    _ecs.Clear();
}

void QuorContextBase::ThrowIfNotInited() const {
    if (!_systems)
        throw Core::NullError("context is not inited");
}

} // namespace QuorFramework
