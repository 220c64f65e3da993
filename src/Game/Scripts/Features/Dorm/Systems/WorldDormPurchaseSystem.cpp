/*
 * Works out what the single and max buy buttons show. Run recomputes everything when the dolls,
 * their places or the location change; on a money change alone the single price still holds.
 * UpdateStates reads that cached price, so it comes after the price is set.
 */
#include "Game/Scripts/Features/Dorm/Systems/WorldDormPurchaseSystem.h"

#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldDormPurchaseSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateAll();
}

void WorldDormPurchaseSystem::Run() {
    // A doll carried out of the dorm frees its place only where it lands, which may be outside the dorm.
    if (!_locChangedEv.IsEmpty() || !_dollsChangedEv.IsEmpty() || !_dragEndedEv.IsEmpty() || HasDollDied()) {
        UpdateAll();
    } else if (!_msChangedEv.IsEmpty()) {
        const float ms = _moneyService->Ms();
        // With bounds of 60 and 90, a balance of 75 skips the batch search, while 50, 60 or 90
        // repeats it.
        if (ms <= _purchaseMaxCurrCostMs || ms >= _purchaseMaxNextCostMs)
            UpdateMaxCost();
        UpdateStates();
    }
}

void WorldDormPurchaseSystem::UpdateAll() {
    _purchaseSingleCostMs = _dormService->GetPurchaseCostMs(DollsHelper::GetAlivePower(_dollsFilter, _dolls));
    _world->Loc().Dorm().UI().SetPurchaseSingleCost(_purchaseSingleCostMs);
    UpdateMaxCost();
    UpdateStates();
}

void WorldDormPurchaseSystem::UpdateMaxCost() {
    const int power = DollsHelper::GetAlivePower(_dollsFilter, _dolls);
    const auto batch = _dormService->GetPurchaseReadyDollsCount(_moneyService->Ms(), power, DormPlacesTaken());
    // With nothing affordable the button shows the price still to be reached, not 0.
    _purchaseMaxCurrCostMs = batch.Count > 0 ? batch.TotalCostMs : batch.TotalNextCostMs;
    _purchaseMaxNextCostMs = batch.TotalNextCostMs;
    _world->Loc().Dorm().UI().SetPurchaseMaxCost(_purchaseMaxCurrCostMs);
}

void WorldDormPurchaseSystem::UpdateStates() {
    using EState = WorldLocDormUi::EState;
    EState state = EState::Ready;
    // A full dorm outranks a lack of money, so a player with neither room nor money sees the
    // first.
    if (DormPlacesTaken() >= _dormService->DormDollsMaxCount())
        state = EState::MaxReached;
    else if (_moneyService->Ms() < _purchaseSingleCostMs)
        state = EState::NotEnoughMs;

    WorldLocDormUi& ui = _world->Loc().Dorm().UI();
    // Both buttons share a state, since the smallest batch is a single doll.
    ui.SetPurchaseSingleBtnState(state);
    ui.SetPurchaseMaxBtnState(state);
}

// Prices follow the power of the player's living dolls, so deaths on other teams are ignored.
bool WorldDormPurchaseSystem::HasDollDied() const {
    for (const BattleUnitDeathEv& ev : _unitDeathEv)
        if (ev.TeamId == BattleTeamsHelper::PlayerId)
            return true;
    return false;
}

int WorldDormPurchaseSystem::DormPlacesTaken() const {
    return DollsHelper::CountDormPlacesTaken(_dormsFilter.GetAny(), _dorms, _draggedDollsFilter, _dolls);
}

} // namespace Game
