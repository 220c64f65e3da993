#pragma once

#include "quorframework/Context/QuorContextBase.h"

#include <gmock/gmock.h>

/// Expects `statement` to throw a Core::Exception with exactly this message.
#define EXPECT_FAILS(statement, message)                                                                               \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Core::Exception>(testing::StrEq(message)))

namespace EcsTest {

using namespace QuorFramework;
using Core::TypeId;
using testing::ElementsAre;
using testing::IsEmpty;

/// A signal, next-frame signal, data record or component that carries a number. `Tag` makes distinct types.
template <class Marker, int Tag = 0>
struct Numbered : Marker {
    int Value = 0;

    void Set(int value) { Value = value; }
};

using Ev = Numbered<IQuorEntrySignal>;
using NfCmd = Numbered<IQuorEntryNfSignal>;
using Data = Numbered<IQuorEntryData>;

struct DollComp : Numbered<IQuorEntryComp> {};
struct CargoComp : IQuorEntryComp {
    std::vector<int> Items;
};
struct BusyTag : IQuorEntryComp {};

/// The numbers of the readable records, in order.
template <class Reader>
std::vector<int> Values(const Reader& reader) {
    std::vector<int> values;
    for (const auto& record : reader)
        values.push_back(record.Value);
    return values;
}

/// Init data into which systems and services write what happens to them.
struct Journal : IQuorServicesInitData, IQuorSystemsInitData {
    std::vector<std::string> Lines;

    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

/// A context whose features a test sets.
struct World final : QuorContextBase {
    Journal Log;
    std::vector<QuorFeaturesGroup> Groups;
    QuorFeatureList Background;

    template <class... Systems>
    World& Group(int id) {
        Groups.push_back({id, MakeFeatures<QuorFeature<Systems...>>()});
        return *this;
    }

    /// Initialises the context and requests group 0.
    void Start() {
        Init(Log, Log);
        RequestFeaturesGroupSwitchOnNextRun(0);
    }

    std::vector<QuorFeaturesGroup> FeaturesGroups() const override { return Groups; }
    QuorFeatureList BackgroundFeatures() const override { return Background; }
};

} // namespace EcsTest
