#pragma once

#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;

/// The dorm's capacity, prices and snapshot. A doll's price depends only on the power of all dolls alive.
class DormService final : public QuorServiceBase {
public:
    /// What the money at hand buys at once.
    struct Batch {
        int Count = 0;
        float TotalCostMs = 0;
        /// The cost with one doll more; the same as TotalCostMs when the batch fills the dorm.
        float TotalNextCostMs = 0;
    };

    /// Above this level, the power of a location full of dolls would not fit an int.
    static constexpr int MaxPowerLvl = 20;

    /// The number of bought dolls that went into a doll of this level, so that merging never changes a price.
    static int DollLvlToPower(int lvl);

    int DormDollsMaxCount() const;
    float GetPurchaseCostMs(int aliveDollsPower) const;
    Batch GetPurchaseReadyDollsCount(float ms, int aliveDollsPower, int dormDollsCount) const;

    const std::optional<DormEcsDto>& EcsDto() const { return _model->EcsDto; }
    void SetEcsDto(DormEcsDto dto) { _model->EcsDto = std::move(dto); }
    /// Drops the snapshot, for a new location.
    void Reset() { _model->EcsDto.reset(); }

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelDorm* _model = nullptr;
    QuorServiceLazy<LocService> _locService;

    QUOR_SERVICE(DormService)
};

} // namespace Game
