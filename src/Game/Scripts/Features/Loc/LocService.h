#pragma once

#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

/// Which location is being played, and how often the last one has been repeated.
class LocService final : public QuorServiceBase {
public:
    int LocIdx() const { return _model->LocIdx; }
    int RestartsCount() const { return _model->RestartsCount; }
    const ConfigLoc& Loc() const { return *At(_configLocs->All, LocIdx()); }
    bool IsLastLoc() const { return LocIdx() == _configLocs->LastIdx(); }

    /// After the last location comes the last location again.
    void ToNextLoc();

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    Asset<ConfigLocs> _configLocs;
    ModelLoc* _model = nullptr;

    QUOR_SERVICE(LocService)
};

} // namespace Game
