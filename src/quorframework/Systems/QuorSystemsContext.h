#pragma once

#include "quorframework/Systems/QuorSystemsGroup.h"

#include <functional>
#include <map>
#include <optional>

namespace QuorFramework {

/// Keeps systems groups by id, runs the active one and switches between them.
class QuorSystemsContext {
public:
    /// `cbOnSwitch` is called in each switch, between the old group's Pause and the new group's Init.
    explicit QuorSystemsContext(IQuorSystemsInitData& systemsInitData, std::function<void()> cbOnSwitch = {});
    QuorSystemsContext(const QuorSystemsContext&) = delete;

    /// A new, empty group; throws when the id is taken.
    QuorSystemsGroup& AddGroup(int groupId);

    /// Makes the next Run begin with a switch to this group, or to none. The last request wins.
    void RequestSwitchOnNextRun(std::optional<int> groupId);

    /// Performs the requested switch, if any, and runs the active group.
    void Run();

    /// The systems of a group in run order; a KeyError for an unknown id.
    std::span<IQuorSystem* const> GetAllSystems(int groupId) const;

    std::optional<int> ActiveGroupId() const { return _activeGroupId; }

private:
    void PerformSwitch(std::optional<int> groupId);

    std::map<int, QuorSystemsGroup> _groupsMap;
    IQuorSystemsInitData& _systemsInitData;
    std::function<void()> _cbOnSwitch;
    QuorSystemsGroup* _activeGroup = nullptr;
    std::optional<int> _activeGroupId;
    /// A switch is pending for as long as this differs from the active id.
    std::optional<int> _requestedSwitchGroupId;
};

} // namespace QuorFramework
