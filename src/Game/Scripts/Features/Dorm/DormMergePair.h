#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "quorframework/Quor.h"

namespace Game {

/// Two dorm dolls of one level, of which the keeper stays when they merge.
struct DormMergePair {
    QuorEnt KeeperEnt;
    QuorEnt OtherEnt;

    /// The first such pair below `maxLvl`, in the filter's order.
    static std::optional<DormMergePair> Find(const QuorFilter<DormDollComp>& dormDollsFilter,
                                             IQuorCompGet<DollComp> dolls, int maxLvl);
};

} // namespace Game
