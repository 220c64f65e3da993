#pragma once

#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

namespace Game {

class WorldDormDoll;

/// A step that asks for a dorm doll to be dragged somewhere, and shows the gesture with a hand until it is.
class TutorialDragStepSystem : public TutorialStepSystem {
protected:
    using TutorialStepSystem::TutorialStepSystem;

    /// Assess, once no doll is in the player's hand: that one is in no place, and may be the very doll the step needs.
    virtual EVerdict AssessDolls() = 0;

    /// The verdict on a step that needs this doll. Keeps the doll for TeachDrag.
    EVerdict StartWith(std::optional<QuorEnt> dollEnt, std::string_view reasonWithout);
    EVerdict StartWithBestDoll();
    /// Highlights the doll given to StartWith and lets the player pick it up.
    void TeachDrag();
    /// Highlights both dolls and lets the player drop either on the other.
    void TeachMerge(TutorialHelper::DollPair dolls);

    /// One of these is called in every run in which the drag is still owed.
    void HintDrag(Vector2 to) { Hint(to, true); }
    void HintMerge();

private:
    EVerdict Assess() final { return IsDollDragged() ? EVerdict::Wait : AssessDolls(); }
    void Hint(Vector2 to, bool isTargetIdle);
    /// None when the doll is gone, or stands in another place.
    WorldDormDoll* FindDormView(QuorEnt dollEnt) const;
    void Allow(QuorEnt dollEnt);

    IQuorSignalRead<DollDragStartedEv> _dragStartedEv;
    IQuorSignalRead<DollDragEndedEv> _dragEndedEv;
    QuorEcsHandle _ecs;

    QuorEnt _dollEnt;
    QuorEnt _partnerEnt;

    QUOR_INJECT_DERIVED(TutorialDragStepSystem, TutorialStepSystem, _dragStartedEv, _dragEndedEv, _ecs)
};

} // namespace Game
