#include "Game/Scripts/Features/Closet/Systems/ClosetSetupSystem.h"

#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void ClosetSetupSystem::Init(IQuorSystemsInitData& initData) {
    initData.As<ICtxForSystems>().EvSaveEcsToModel().Subscribe(*this, [this] { OnSave(); });
    CreateCloset();
}

void ClosetSetupSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        CreateCloset();
}

void ClosetSetupSystem::CreateCloset() {
    const QuorEnt closetEnt = _ecs->CreateEnt();
    ClosetComp& closet = _closets.Add(closetEnt);
    if (const std::optional<ClosetEcsDto>& saved = _closetService->EcsDto(); saved && saved->DollLvl)
        closet.AttachedDollEnt = DollsHelper::Create(_ecs, _dolls, *saved->DollLvl, closetEnt);
}

// Asks the dolls rather than the closet: a doll in the player's hand, or on its way to the barrack in a run that was
// cut short, is listed nowhere but still names the closet.
void ClosetSetupSystem::OnSave() {
    const QuorEnt closetEnt = _closetsFilter.GetAny();
    ClosetEcsDto dto;
    for (QuorEnt dollEnt : _dollsFilter)
        if (const DollComp& doll = _dolls.Get(dollEnt); doll.AttachTargetEnt == closetEnt)
            dto.DollLvl = doll.Lvl;
    _closetService->SetEcsDto(dto);
}

} // namespace Game
