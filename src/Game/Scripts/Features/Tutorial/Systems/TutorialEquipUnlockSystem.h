/*
 * Declares a system that turns the closet's and the battle's state into two finger hints,
 * independent of the base class of the tutorial steps.
 */
#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class ClosetService;
class TutorialService;
class WorldCtx;

/// Points a finger at a picker's next button when newer equipment has become available, until it is picked.
class TutorialEquipUnlockSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Sets the flag and the finger together, so that the two agree.
    void UpdateWeapon();
    void UpdateArmor();

    IQuorSignalRead<ClosetEquipUnlockedEv> _unlockedEv;
    IQuorSignalRead<ClosetWeaponChangedEv> _weaponChangedEv;
    IQuorSignalRead<ClosetArmorChangedEv> _armorChangedEv;
    QuorService<BattleService> _battleService;
    QuorService<ClosetService> _closetService;
    QuorService<TutorialService> _tutorialService;

    Ref<WorldCtx> _world;
    // Set in Init. When the tutorial is skipped it is false and Run returns at once.
    bool _shouldRun = false;
    // True while the finger is up; Run reads it to decide whether a weapon change matters.
    bool _isWeaponPlaying = false;
    bool _isArmorPlaying = false;

    QUOR_INJECT(TutorialEquipUnlockSystem, _unlockedEv, _weaponChangedEv, _armorChangedEv, _battleService,
                _closetService, _tutorialService)
};

} // namespace Game
