#pragma once

#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldCameraMover;

/// Lets the player scroll the world while no doll is dragged, and makes the camera jump on command.
class WorldCameraMoveSystem final : public IQuorResumeSystem, public IQuorRunSystem {
public:
    void Resume(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<DollDragStartedEv> _dragStartedEv;
    IQuorSignalRead<DollDragEndedEv> _dragEndedEv;
    IQuorSignalRead<CameraMoveCmd> _moveCmd;
    Ref<WorldCameraMover> _cameraMover;
    bool _isInputEnabled = false;

    QUOR_INJECT(WorldCameraMoveSystem, _dragStartedEv, _dragEndedEv, _moveCmd)
    QUOR_ORDER(QuorAfterAll(0))
};

} // namespace Game
