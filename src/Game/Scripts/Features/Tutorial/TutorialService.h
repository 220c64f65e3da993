#pragma once

#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Loom {
class Time;
}

namespace Game {

/// Which tutorial steps are done, and what the running step forbids the player. Only the former is saved.
class TutorialService final : public QuorServiceBase {
public:
    bool IsCompleted(ETutorialId id) const { return At(_model->TutorialIdToCompletedFlag, static_cast<int>(id)); }
    void Start(ETutorialId id);
    /// Both mark the step as done and report the time since the last Start.
    void Skip(ETutorialId id, IQuorSignalWrite<TutorialEndedEv> ev) { End(id, ev, "skipped"); }
    void Complete(ETutorialId id, IQuorSignalWrite<TutorialEndedEv> ev) { End(id, ev, "completed"); }

    /// Forbids every pick-up, merge by dropping, and drop on the mines or the closet; a step then allows what it
    /// teaches.
    void DisableAllDrag() {
        _drag = {.IsDollsDisabled = true, .IsMergeDisabled = true, .IsMinesDisabled = true, .IsClosetDisabled = true};
    }
    void EnableAllDrag() { _drag = {}; }

    bool IsDollsDragDisabled() const { return _drag.IsDollsDisabled; }
    bool IsDollDragAllowed(QuorEnt dollEnt) const;
    void AllowDollDrag(QuorEnt dollEnt) { _drag.AllowedDollsEnts.push_back(dollEnt); }

    bool IsMergeOnDragDisabled() const { return _drag.IsMergeDisabled; }
    bool IsMergeOnDragAllowed(QuorEnt dollEnt) const;
    void AllowMergeOnDrag(QuorEnt dollEnt) { _drag.AllowedMergeEnts.push_back(dollEnt); }

    bool IsDragToMinesDisabled() const { return _drag.IsMinesDisabled; }
    bool IsDragToMinesDistributorAllowed() const { return _drag.IsDistributorAllowed; }
    std::optional<QuorEnt> DragToMinesAllowedMineEnt() const { return _drag.AllowedMineEnt; }
    std::optional<int> DragToMinesAllowedMineSlotIdx() const { return _drag.AllowedMineSlotIdx; }
    void DisableDragToMinesExcept(std::optional<QuorEnt> allowedMineEnt, std::optional<int> allowedMineSlotIdx);
    /// To be called after DisableAllDrag.
    void DisableDragToMinesExceptDistributor() { _drag.IsDistributorAllowed = true; }

    bool IsDragToClosetDisabled() const { return _drag.IsClosetDisabled; }
    void DisableDragToCloset() { _drag.IsClosetDisabled = true; }
    void EnableDragToCloset() { _drag.IsClosetDisabled = false; }

    bool IsAutoMergeOnCollideDisabled() const { return _isAutoMergeOnCollideDisabled; }
    void DisableAutoMergeOnCollide() { _isAutoMergeOnCollideDisabled = true; }
    void EnableAutoMergeOnCollide() { _isAutoMergeOnCollideDisabled = false; }

    /// While forced, new dorm dolls appear at the left or the right spawn point instead of a random one.
    bool IsDollSpawnPosForced() const { return _isDollSpawnPosForced; }
    bool IsDollSpawnPosForcedToRight() const { return _isDollSpawnPosForcedToRight; }
    void ForceDollSpawnPos() { _isDollSpawnPosForced = true; }
    void ChangeForcedDollSpawnPos() { _isDollSpawnPosForcedToRight = !_isDollSpawnPosForcedToRight; }
    void UnForceDollSpawnPos() { _isDollSpawnPosForced = false; }

private:
    /// The allowances count only while the matching restriction holds.
    struct DragRestrictions {
        bool IsDollsDisabled = false;
        bool IsMergeDisabled = false;
        bool IsMinesDisabled = false;
        bool IsClosetDisabled = false;
        std::vector<QuorEnt> AllowedDollsEnts;
        std::vector<QuorEnt> AllowedMergeEnts;
        bool IsDistributorAllowed = false;
        std::optional<QuorEnt> AllowedMineEnt;
        std::optional<int> AllowedMineSlotIdx;
    };

    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;
    void End(ETutorialId id, IQuorSignalWrite<TutorialEndedEv> ev, std::string_view outcome);

    ModelTutorial* _model = nullptr;
    const Time* _time = nullptr;
    double _tutorialStartTime = 0;
    DragRestrictions _drag;
    bool _isAutoMergeOnCollideDisabled = false;
    bool _isDollSpawnPosForced = false;
    bool _isDollSpawnPosForcedToRight = false;

    QUOR_SERVICE(TutorialService)
};

} // namespace Game
