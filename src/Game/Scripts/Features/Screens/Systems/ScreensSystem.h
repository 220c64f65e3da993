#pragma once

#include "Game/Scripts/Common.h"
#include "core/Ref.h"
#include "uikit/Screens/ScreensSystemBase.h"

namespace Game {

class UiCtx;

/// Shows and hides the game's screens, none of which goes before another.
class ScreensSystem final : public ScreensSystemBase, public IQuorInitSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;

private:
    UiCtxBase& Ctx() const override;
    const PriorityMap& Priority() const override { return _priority; }

    Ref<UiCtx> _ui;
    PriorityMap _priority;

    QUOR_INJECT_DERIVED(ScreensSystem, ScreensSystemBase)
};

} // namespace Game
