#pragma once

#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

namespace Game {

/// Has the player buy two dolls, which land on opposite sides of the dorm.
class TutorialPurchaseDollsSystem : public TutorialStepSystem {
protected:
    using TutorialStepSystem::TutorialStepSystem;

private:
    EVerdict Assess() override;
    void Begin() override;
    bool Advance() override;

    IQuorSignalRead<DormDollsChangedEv> _dormDollsChangedEv;
    IQuorSignalWrite<MsChangedEv> _msChangedEv;

    QUOR_INJECT_DERIVED(TutorialPurchaseDollsSystem, TutorialStepSystem, _dormDollsChangedEv, _msChangedEv)
};

/// The first two dolls.
class Tutorial1PurchaseDollsSystem final : public TutorialPurchaseDollsSystem {
public:
    Tutorial1PurchaseDollsSystem() : TutorialPurchaseDollsSystem(ETutorialId::T1PurchaseDolls) {}

    QUOR_INJECT_DERIVED(Tutorial1PurchaseDollsSystem, TutorialPurchaseDollsSystem)
};

/// Two more, once the first pair works in the mine.
class Tutorial4PurchaseDollsSystem final : public TutorialPurchaseDollsSystem {
public:
    Tutorial4PurchaseDollsSystem() : TutorialPurchaseDollsSystem(ETutorialId::T4PurchaseDolls) {}

    QUOR_INJECT_DERIVED(Tutorial4PurchaseDollsSystem, TutorialPurchaseDollsSystem)
};

/// Never shown. It keeps its place because saves and analytics number the steps.
class Tutorial7PurchaseDollsSystem final : public TutorialStepSystem {
public:
    Tutorial7PurchaseDollsSystem() : TutorialStepSystem(ETutorialId::T7PurchaseDolls) {}

private:
    EVerdict Assess() override { return EVerdict::Skip; }
    void Begin() override {}
    bool Advance() override { return true; }

    IQuorSignalRead<DormDollPurchasedEv> _dollPurchasedEv;

    QUOR_INJECT_DERIVED(Tutorial7PurchaseDollsSystem, TutorialStepSystem, _dollPurchasedEv)
};

} // namespace Game
