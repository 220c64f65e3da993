#pragma once

#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

/// Keeps the mines' snapshot.
class MinesService final : public QuorServiceBase {
public:
    const std::optional<MinesEcsDto>& EcsDto() const { return _model->EcsDto; }
    void SetEcsDto(MinesEcsDto dto) { _model->EcsDto = std::move(dto); }
    /// Drops the snapshot, for a new location.
    void Reset() { _model->EcsDto.reset(); }

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelMines* _model = nullptr;

    QUOR_SERVICE(MinesService)
};

} // namespace Game
