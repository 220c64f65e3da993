#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class ClosetService;

/// Picks the previous or next armor and weapon on command, one step of each a run.
class ClosetEquipChangeSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorSignalRead<ClosetArmorChangeCmd> _armorChangeCmd;
    IQuorSignalRead<ClosetWeaponChangeCmd> _weaponChangeCmd;
    IQuorSignalWrite<ClosetArmorChangedEv> _armorChangedEv;
    IQuorSignalWrite<ClosetWeaponChangedEv> _weaponChangedEv;
    QuorService<ClosetService> _closetService;

    QUOR_INJECT(ClosetEquipChangeSystem, _armorChangeCmd, _weaponChangeCmd, _armorChangedEv, _weaponChangedEv,
                _closetService)
};

} // namespace Game
