#pragma once

#include "Game/Scripts/Features/Res/ResEntries.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;

/// The player's counts of the location's resources.
class ResService final : public QuorServiceBase {
public:
    /// In the order they are shown and paid.
    const std::vector<Asset<ConfigResType>>& ResTypesOnLoc() const;
    int GetCount(Asset<ConfigResType> type) const;

    /// Changes a count and announces it through `ev`. Throws rather than go below zero.
    void Change(Asset<ConfigResType> type, int delta, ESource source, IQuorSignalWrite<ResChangedEv> ev);
    /// Sets the counts that the current location starts with, without announcing them.
    void Reset();

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelPlayer* _model = nullptr;
    QuorServiceLazy<LocService> _locService;

    QUOR_SERVICE(ResService)
};

} // namespace Game
