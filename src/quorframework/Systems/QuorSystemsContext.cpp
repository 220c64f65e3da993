/*
 * Switches between groups of systems at the start of a frame and then runs the active one. A
 * request is merely stored; Run compares it with the active id, so asking for the group that is
 * already active cancels a pending switch.
 */
#include "quorframework/Systems/QuorSystemsContext.h"

#include "core/Exception.h"

namespace QuorFramework {

QuorSystemsContext::QuorSystemsContext(IQuorSystemsInitData& systemsInitData, std::function<void()> cbOnSwitch)
    : _systemsInitData(systemsInitData), _cbOnSwitch(std::move(cbOnSwitch)) {}

QuorSystemsGroup& QuorSystemsContext::AddGroup(int groupId) {
    const auto [position, isNew] = _groupsMap.try_emplace(groupId);
    if (!isNew)
        throw Core::Exception("Group with id {} already exists.", groupId);
    return position->second;
}

void QuorSystemsContext::RequestSwitchOnNextRun(std::optional<int> groupId) {
    _requestedSwitchGroupId = groupId;
}

void QuorSystemsContext::Run() {
    if (_requestedSwitchGroupId != _activeGroupId)
        PerformSwitch(_requestedSwitchGroupId);
    if (_activeGroup)
        _activeGroup->RunSystems();
}

std::span<IQuorSystem* const> QuorSystemsContext::GetAllSystems(int groupId) const {
    const auto position = _groupsMap.find(groupId);
    if (position == _groupsMap.end())
        throw Core::KeyError("group {} does not exist", groupId);
    return position->second.AllSystem();
}

void QuorSystemsContext::PerformSwitch(std::optional<int> groupId) {
    if (_activeGroup)
        _activeGroup->PauseSystems();
    if (_cbOnSwitch)
        _cbOnSwitch();

    // The id is recorded before the lookup. An unknown group therefore throws once, and later Runs
    // see no pending switch and run nothing until another request.
    _activeGroupId = groupId;
    _activeGroup = nullptr;
    if (!groupId)
        return;
    const auto position = _groupsMap.find(*groupId);
    if (position == _groupsMap.end())
        throw Core::Exception("group {} does not exist", *groupId);
    // Map nodes don't move, so this pointer stays valid when more groups are added. Init has to
    // come first, since ResumeSystems throws on a group that is not initialised.
    _activeGroup = &position->second;
    _activeGroup->TryInitSystems(_systemsInitData);
    _activeGroup->ResumeSystems(_systemsInitData);
}

} // namespace QuorFramework
