/*
 * Declares the system that reads signals about the closet, money, resources, the barrack, dragging
 * and location changes, and holds the component access, filters and services with which it brings
 * the closet's view up to date. Injection fills those fields, but the world reference is left for
 * the system to set, so Init has to come before Run. The private methods split the work into whole
 * and partial updates.
 */
#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "Game/Scripts/Features/Res/ResEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class ClosetService;
class MoneyService;
class ResService;
class WorldCtx;
class WorldLocCloset;

/// Keeps the closet's view up to date.
class WorldClosetSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void RunUnlocked();
    void UpdateAll();
    void ShowUnlocked();
    void UpdateUnlockReady();
    void UpdatePickedPair();
    void UpdateResEnough(Asset<ConfigResType> type);
    bool HasFreeSlot() const;
    WorldLocCloset& View() const;

    IQuorSignalRead<ClosetUnlockedEv> _unlockedEv;
    IQuorSignalRead<MsChangedEv> _msChangedEv;
    IQuorSignalRead<ClosetEquipUnlockedEv> _equipUnlockedEv;
    IQuorSignalRead<ClosetArmorChangedEv> _armorChangedEv;
    IQuorSignalRead<ClosetWeaponChangedEv> _weaponChangedEv;
    IQuorSignalRead<ResChangedEv> _resChangedEv;
    IQuorSignalRead<BarrackSlotUnlockedEv> _barrackSlotUnlockedEv;
    IQuorSignalRead<BarrackDollsChangedEv> _barrackDollsChangedEv;
    // DollDragSystem sends this once the doll has left its place. The end signal follows a drop,
    // but also a doll that died in the hand, so an end alone does not mean that a doll landed
    // anywhere.
    IQuorSignalRead<DollDragStartedEv> _dragStartedEv;
    IQuorSignalRead<DollDragEndedEv> _dragEndedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompGet<ClosetComp> _closets;
    IQuorCompGet<BarrackSlotComp> _barrackSlots;
    QuorFilter<ClosetComp> _closetsFilter;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;
    QuorService<ClosetService> _closetService;
    QuorService<MoneyService> _moneyService;
    QuorService<ResService> _resService;
    // Not in the injection list below, so it stays empty until the system sets it.
    Ref<WorldCtx> _world;

    QUOR_INJECT(WorldClosetSystem, _unlockedEv, _msChangedEv, _equipUnlockedEv, _armorChangedEv, _weaponChangedEv,
                _resChangedEv, _barrackSlotUnlockedEv, _barrackDollsChangedEv, _dragStartedEv, _dragEndedEv,
                _locChangedEv, _closets, _barrackSlots, _closetsFilter, _barrackSlotsFilter, _closetService,
                _moneyService, _resService)
};

} // namespace Game
