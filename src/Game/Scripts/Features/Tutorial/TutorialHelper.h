#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "Game/Scripts/Features/Res/ResEntries.h"
#include "quorframework/Quor.h"

#include <utility>

namespace Game {

class ClosetService;
class DormService;
class MoneyService;
class ResService;

/// The gifts that let a player afford what a step asks for, and the searches for the dolls it needs.
namespace TutorialHelper {

using DollPair = std::pair<QuorEnt, QuorEnt>;

/// Raises the balance to the price of `count` more dolls, unless it is that high already.
void ValidateMsForDollPurchase(int count, const DormService& dormService, MoneyService& moneyService,
                               IQuorCompGet<DollComp> dolls, const QuorFilter<DollComp>& dollsFilter,
                               IQuorSignalWrite<MsChangedEv> msChangedEv);
/// Raises every resource that falls short to the cost of the picked armor and weapon.
void ValidateResForDollEquip(const ClosetService& closetService, ResService& resService,
                             IQuorSignalWrite<ResChangedEv> resChangedEv);

/// Among equals, each search gives the first in the filter's order.
std::optional<QuorEnt> TryFindDollWithLvl(int lvl, IQuorCompGet<DollComp> dolls,
                                          const QuorFilter<DormDollComp>& dollsFilter);
std::optional<DollPair> TryFindTwoDollsWithLvl(int lvl, IQuorCompGet<DollComp> dolls,
                                               const QuorFilter<DormDollComp>& dollsFilter);
std::optional<QuorEnt> TryFindDollWithMaxLvl(IQuorCompGet<DollComp> dolls, const QuorFilter<DormDollComp>& dollsFilter);

} // namespace TutorialHelper

} // namespace Game
