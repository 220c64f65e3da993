/*
 * Moves dolls through the barrack. An add command puts a doll into a slot with its equipment and a
 * barrack view; a send-all command hands the equipment to the battle component, drops the view and
 * asks for a battle unit. Both paths report a change of dolls.
 */
#include "Game/Scripts/Features/Barrack/Systems/BarrackDollsSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrackSlot.h"
#include "Game/Scripts/World/Dolls/WorldBarrackDoll.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/WorldCtx.h"

namespace Game {

void BarrackDollsSystem::Init(IQuorSystemsInitData& initData) {
    _worldDolls = initData.As<ICtxForSystems>().World().Dolls();
}

void BarrackDollsSystem::Run() {
    // Adding goes first, so a doll added in this run also leaves on a send-all command of the same
    // run.
    for (const BarrackAddDollCmd& cmd : _addDollCmd)
        AddDoll(cmd);

    if (_sendAllCmd.IsEmpty())
        return;
    for (QuorEnt slotEnt : _barrackSlotsFilter)
        if (BarrackSlotComp& slot = _barrackSlots.Get(slotEnt); slot.HasDollToSend())
            SendDoll(slot);
}

void BarrackDollsSystem::AddDoll(const BarrackAddDollCmd& cmd) {
    // Searched anew for each command: the slot filled by the last one is no longer free.
    const std::optional<QuorEnt> slotEnt = BarrackHelper::FindFreeSlot(_barrackSlotsFilter, _barrackSlots);
    if (!slotEnt)
        throw Exception("no empty slots");
    BarrackSlotComp& slot = _barrackSlots.Get(slotEnt);
    slot.DollEnt = cmd.DollEnt;
    _barrackDolls.Add(cmd.DollEnt) = {{}, cmd.Armor, cmd.Weapon};

    DollComp& doll = _dolls.Get(cmd.DollEnt);
    doll.AttachTargetEnt = *slotEnt;
    doll.AttachTargetSlotIdx = slot.Idx;
    auto& view = _worldDolls->ReplaceDoll<WorldBarrackDoll>(doll.View, cmd.DollEnt, slot.View->DollPos());
    doll.View = view;
    view.SetEquip(doll.Lvl, cmd.Armor, cmd.Weapon);
    _dollsChangedEv.Add();
}

// The doll's entity lives on as the battle unit.
void BarrackDollsSystem::SendDoll(BarrackSlotComp& slot) {
    // Copied out before the slot is reset below.
    const QuorEnt dollEnt = *slot.DollEnt;
    // A reference into the barrack component, so the equipment must be copied to the battle
    // component before Remove.
    const BarrackDollComp& equip = _barrackDolls.Get(dollEnt);
    _battleDolls.Add(dollEnt) = {{}, equip.Armor, equip.Weapon};
    slot.DollEnt.reset();
    _barrackDolls.Remove(dollEnt);

    DollComp& doll = _dolls.Get(dollEnt);
    _worldDolls->DestroyDoll(*doll.View);
    doll.View = {};
    _battleUnitSpawnFromDollCmd.Add().Set(dollEnt, std::nullopt, std::nullopt);
    _dollsChangedEv.Add();
}

} // namespace Game
