#pragma once

#include "quorframework/Injection/QuorInjector.h"
#include "quorframework/Pools/QuorPoolsContext.h"
#include "quorframework/Quor.h"
#include "quorframework/Services/QuorServicesContext.h"
#include "quorframework/Systems/QuorSystemsContext.h"

namespace QuorFramework {

using QuorFeatureList = std::vector<std::shared_ptr<const QuorFeatureBase>>;

/// The features whose systems run together, under one id.
struct QuorFeaturesGroup {
    int Id = 0;
    QuorFeatureList Features;
};

/// A new feature of each class, in the order given.
template <class... Features>
QuorFeatureList MakeFeatures() {
    return {std::make_shared<Features>()...};
}

/// The root of one ECS world. A subclass names the features; the owner calls Init once and Run once a frame.
class QuorContextBase {
public:
    QuorContextBase(const QuorContextBase&) = delete;
    virtual ~QuorContextBase();

    /// Makes, injects and orders every system and initialises every service. No system is called yet.
    /// The init data must outlive the context's use.
    void Init(IQuorServicesInitData& servicesInitData, IQuorSystemsInitData& systemsInitData);

    /// One frame: a requested switch, the run systems of the active group, the frame boundary.
    /// An exception from a system skips the rest, the boundary included.
    void Run();

    /// Makes the next Run begin with a switch to this group, or to none. A switch empties the pools and the ECS.
    void RequestFeaturesGroupSwitchOnNextRun(std::optional<int> groupId);
    std::optional<int> ActiveFeaturesGroupId() const;

    /// The short names of a group's systems, in run order.
    std::vector<std::string> RunOrder(int groupId) const;

    QuorInjector& Injector() { return _injector; }
    QuorPoolsContext& Pools() { return _pools; }
    QuorEcs& Ecs() { return _ecs; }
    /// A NullError before Init.
    QuorServicesContext& Services();

protected:
    QuorContextBase();

    virtual std::vector<QuorFeaturesGroup> FeaturesGroups() const = 0;
    /// The features whose systems join every group.
    virtual QuorFeatureList BackgroundFeatures() const { return {}; }

private:
    void AddInjectorSources();
    /// Takes over and injects the systems of `features`, and appends their classes to `types`.
    void AddSystems(const QuorFeatureList& features, std::vector<Core::TypeId>& types);
    void AddGroup(int groupId, std::vector<Core::TypeId> types);
    void OnFeaturesGroupSwitch();
    void ThrowIfNotInited() const;

    QuorInjector _injector;
    QuorPoolsContext _pools;
    QuorEcs _ecs;
    std::optional<QuorServicesContext> _services;
    QuorOrderedMap<Core::TypeId, std::unique_ptr<IQuorSystem>> _typeToSystem;
    std::optional<QuorSystemsContext> _systems;
};

} // namespace QuorFramework
