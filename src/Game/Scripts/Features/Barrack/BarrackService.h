#pragma once

#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;

/// The barrack's slots as configured, and its snapshot.
class BarrackService final : public QuorServiceBase {
public:
    int SlotsCount() const;
    int GetReqWaveIdx(int slotIdx) const;

    const std::optional<BarrackEcsDto>& EcsDto() const { return _model->EcsDto; }
    void SetEcsDto(BarrackEcsDto dto) { _model->EcsDto = std::move(dto); }
    /// Drops the snapshot, for a new location.
    void Reset() { _model->EcsDto.reset(); }

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelBarrack* _model = nullptr;
    QuorServiceLazy<LocService> _locService;

    QUOR_SERVICE(BarrackService)
};

} // namespace Game
