/*
 * Builds the dorm entity at start and again after a location change, and turns it back into a list
 * of levels for saving. With no stored snapshot the dorm starts empty.
 */
#include "Game/Scripts/Features/Dorm/Systems/DormSetupSystem.h"

#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void DormSetupSystem::Init(IQuorSystemsInitData& initData) {
    initData.As<ICtxForSystems>().EvSaveEcsToModel().Subscribe(*this, [this] { OnSave(); });
    CreateDorm();
}

void DormSetupSystem::Run() {
    // The change has cleared the ECS, and the old dorm entity with it.
    if (!_locChangedEv.IsEmpty())
        CreateDorm();
}

void DormSetupSystem::CreateDorm() {
    const QuorEnt dormEnt = _ecs->CreateEnt();
    DormComp& dorm = _dorms.Add(dormEnt);
    dorm.AttachedDollsMaxCount = _dormService->DormDollsMaxCount();
    if (const std::optional<DormEcsDto>& saved = _dormService->EcsDto())
        for (const int lvl : saved->DollsLvls)
            dorm.AttachedDollsEnts.push_back(DollsHelper::Create(_ecs, _dolls, lvl, dormEnt));
}

void DormSetupSystem::OnSave() {
    const QuorEnt dormEnt = _dormsFilter.GetAny();
    DormEcsDto dto;
    for (QuorEnt dollEnt : _dorms.Get(dormEnt).AttachedDollsEnts)
        dto.DollsLvls.push_back(_dolls.Get(dollEnt).Lvl);
    // A doll being dragged is off the attached list, so without this a save in mid-drag would lose
    // it.
    if (const DollComp* dragged = DollsHelper::FindDraggedFrom(dormEnt, _draggedDollsFilter, _dolls))
        dto.DollsLvls.push_back(dragged->Lvl);
    _dormService->SetEcsDto(std::move(dto));
}

} // namespace Game
