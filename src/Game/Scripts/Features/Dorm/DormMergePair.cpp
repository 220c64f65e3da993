/*
 * Searches the tagged dorm dolls for two of equal level by comparing them pairwise, and changes
 * nothing.
 */
#include "Game/Scripts/Features/Dorm/DormMergePair.h"

namespace Game {

std::optional<DormMergePair> DormMergePair::Find(const QuorFilter<DormDollComp>& dormDollsFilter,
                                                 IQuorCompGet<DollComp> dolls, int maxLvl) {
    for (QuorEnt keeperEnt : dormDollsFilter) {
        const int lvl = dolls.Get(keeperEnt).Lvl;
        if (lvl >= maxLvl)
            continue;
        // Levels 1, 2, 2 give the second doll as keeper and the third as the other.
        for (QuorEnt otherEnt : dormDollsFilter)
            if (otherEnt != keeperEnt && dolls.Get(otherEnt).Lvl == lvl)
                return DormMergePair{keeperEnt, otherEnt};
    }
    return {};
}

} // namespace Game
