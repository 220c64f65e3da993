#pragma once

#include "quorframework/Ecs/QuorCompHandles.h"
#include "quorframework/Ecs/QuorFilterCore.h"

#include <array>
#include <iterator>

namespace QuorFramework {

/// A filter class, with the component types that it includes and excludes.
struct QuorFilterType : QuorType {
    std::span<const QuorCompType* const> Included;
    std::span<const QuorCompType* const> Excluded;
};

/// A live list of entities: `for (QuorEnt ent : filter)`. Filters over the same types share their list and are equal.
class QuorFilterBase : public QuorHandle {
public:
    /// One running iteration, over the members that the filter had when the outermost began. It ends with its scope.
    class Enumerator {
    public:
        explicit Enumerator(QuorFilterCore& owner) : _owner(owner), _members(owner.BeginIteration()) {}
        Enumerator(const Enumerator&) = delete;
        ~Enumerator() { _owner.EndIteration(); }

        QuorEnt operator*() const { return Core::At(_members, _cursor); }
        void operator++() { ++_cursor; }
        bool operator==(std::default_sentinel_t) const { return _cursor >= _members.size(); }

    private:
        QuorFilterCore& _owner;
        std::span<const QuorEnt> _members;
        std::size_t _cursor = 0;
    };

    QuorFilterBase() = default;
    explicit QuorFilterBase(QuorFilterCore& core) : QuorHandle(&core) {}

    bool IsEmpty() const { return GetCore().Members().empty(); }
    int Count() const { return Core::Count(GetCore().Members()); }

    /// The first member; throws when there is none.
    QuorEnt GetAny() const {
        if (IsEmpty())
            throw Core::Exception("filter is empty");
        return GetCore().Members().front();
    }

    std::optional<QuorEnt> TryGetAny() const { return IsEmpty() ? std::nullopt : std::optional(GetAny()); }

    Enumerator begin() const { return Enumerator(GetCore()); }
    std::default_sentinel_t end() const { return {}; }

    bool operator==(const QuorFilterBase& other) const { return Address() == other.Address(); }
    /// Equal filters hash alike; a filter that is not bound gives 0.
    std::size_t Hash() const { return reinterpret_cast<std::size_t>(Address()); }

protected:
    template <class... Comps>
    static constexpr std::array<const QuorCompType*, sizeof...(Comps)> TypeList{&QuorCompTypeOf<Comps>...};

private:
    QuorFilterCore& GetCore() const { return Target<QuorFilterCore, QuorFilterBase>(); }
};

/// The entities that have every one of the components `Inc`.
template <class... Inc>
class QuorFilter : public QuorFilterBase {
    static_assert(sizeof...(Inc) > 0, "a filter includes at least one component type");

public:
    using QuorFilterBase::QuorFilterBase;

    /// Those among them that have none of the components `Excluded`.
    template <class... Excluded>
    class Exc : public QuorFilterBase {
    public:
        using QuorFilterBase::QuorFilterBase;

        static const QuorType& FieldType() { return Description<Exc, Excluded...>; }
    };

    static const QuorType& FieldType() { return Description<QuorFilter>; }

private:
    template <class Filter, class... Excluded>
    static constexpr QuorFilterType Description{
        {Core::TypeId::Of<Filter>(), &QuorPlainType<QuorFilterBase>}, TypeList<Inc...>, TypeList<Excluded...>};
};

} // namespace QuorFramework
