/*
 * Tops up what a purchase needs and searches the dorm's dolls by level. A top-up adds just the
 * missing difference, booked under ESource::Tutorial, and leaves a sufficient balance as it is.
 * The searches change nothing and return nullopt if no doll fits.
 */
#include "Game/Scripts/Features/Tutorial/TutorialHelper.h"

#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"

#include <cmath>

namespace Game::TutorialHelper {

void ValidateMsForDollPurchase(int count, const DormService& dormService, MoneyService& moneyService,
                               IQuorCompGet<DollComp> dolls, const QuorFilter<DollComp>& dollsFilter,
                               IQuorSignalWrite<MsChangedEv> msChangedEv) {
    const int power = DollsHelper::GetAlivePower(dollsFilter, dolls);
    float totalMs = 0;
    // Each further doll is priced as if the one before had added 1 to the power: with power 4 and
    // a count of 2, the total is the price at 4 plus the price at 5.
    for (int i = 0; i < count; ++i)
        totalMs += dormService.GetPurchaseCostMs(power + i);
    // Dolls strong enough to raise a price past every float leave nothing to top up to: a balance of infinity would
    // pay for one and leave no number at all.
    if (std::isfinite(totalMs) && totalMs > moneyService.Ms())
        moneyService.ChangeMs(totalMs - moneyService.Ms(), ESource::Tutorial, msChangedEv);
}

void ValidateResForDollEquip(const ClosetService& closetService, ResService& resService,
                             IQuorSignalWrite<ResChangedEv> resChangedEv) {
    // Each type is settled separately: a cost of 10 with 7 in stock adds 3, while 12 in stock
    // gives -2 and changes nothing.
    for (const Asset<ConfigResType> type : resService.ResTypesOnLoc())
        if (const int missing = closetService.GetCostRes(type) - resService.GetCount(type); missing > 0)
            resService.Change(type, missing, ESource::Tutorial, resChangedEv);
}

std::optional<QuorEnt> TryFindDollWithLvl(int lvl, IQuorCompGet<DollComp> dolls,
                                          const QuorFilter<DormDollComp>& dollsFilter) {
    for (const QuorEnt ent : dollsFilter)
        if (dolls.Get(ent).Lvl == lvl)
            return ent;
    return std::nullopt;
}

std::optional<DollPair> TryFindTwoDollsWithLvl(int lvl, IQuorCompGet<DollComp> dolls,
                                               const QuorFilter<DormDollComp>& dollsFilter) {
    std::optional<QuorEnt> first;
    for (const QuorEnt ent : dollsFilter) {
        if (dolls.Get(ent).Lvl != lvl)
            continue;
        // For level 1 among levels 2, 1, 3, 1, the second doll is kept as first and the fourth
        // completes the pair. A single match ends in nullopt.
        if (first)
            return DollPair(*first, ent);
        first = ent;
    }
    return std::nullopt;
}

std::optional<QuorEnt> TryFindDollWithMaxLvl(IQuorCompGet<DollComp> dolls,
                                             const QuorFilter<DormDollComp>& dollsFilter) {
    std::optional<QuorEnt> best;
    // The first doll is taken whatever its level, so only an empty filter gives nullopt. Levels 2,
    // 3, 3 give the second doll.
    for (const QuorEnt ent : dollsFilter)
        if (!best || dolls.Get(ent).Lvl > dolls.Get(*best).Lvl)
            best = ent;
    return best;
}

} // namespace Game::TutorialHelper
