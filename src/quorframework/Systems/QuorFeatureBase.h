#pragma once

#include "quorframework/Systems/IQuorSystem.h"

namespace QuorFramework {

using QuorSystemList = std::vector<std::unique_ptr<IQuorSystem>>;

/// A bundle of systems.
class QuorFeatureBase {
public:
    virtual ~QuorFeatureBase() = default;

    /// Makes the feature's systems, in their listed order. A context asks once and keeps them.
    virtual QuorSystemList Systems() const = 0;

protected:
    QuorFeatureBase() = default;
};

/// A new system of each class, in the order given.
template <class... Ts>
QuorSystemList MakeSystems() {
    static_assert((QuorClasses::IsDeclared<Ts>() && ...), "every system needs QUOR_INJECT in its own class");
    QuorSystemList systems;
    (systems.push_back(std::unique_ptr<IQuorSystem>(new Ts())), ...);
    return systems;
}

/// The feature that consists of these systems.
template <class... Ts>
class QuorFeature : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override { return MakeSystems<Ts...>(); }
};

} // namespace QuorFramework
