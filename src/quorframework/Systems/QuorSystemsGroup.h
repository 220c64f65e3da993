#pragma once

#include "quorframework/Systems/IQuorSystem.h"

namespace QuorFramework {

/// The systems of one features group, in run order. It does not own them: a system may stand in several groups.
/// Its state changes before it calls the systems, so the state outlasts a system that throws.
class QuorSystemsGroup {
public:
    /// Appends a system; throws once the group has been initialised.
    QuorSystemsGroup& AddSystem(IQuorSystem& system);

    /// Calls every Init, unless that was done before.
    void TryInitSystems(IQuorSystemsInitData& initData);
    /// Activates an initialised, inactive group.
    void ResumeSystems(IQuorSystemsInitData& initData);
    /// Deactivates an active group.
    void PauseSystems();
    /// Runs an active group.
    void RunSystems();

    std::span<IQuorSystem* const> AllSystem() const { return _allSystems; }

private:
    void ThrowIfNotInited() const;

    std::vector<IQuorSystem*> _allSystems;
    std::vector<IQuorInitSystem*> _initSystems;
    std::vector<IQuorRunSystem*> _runSystems;
    std::vector<IQuorPauseSystem*> _pauseSystems;
    std::vector<IQuorResumeSystem*> _resumeSystems;
    bool _isInited = false;
    bool _isActive = false;
};

} // namespace QuorFramework
