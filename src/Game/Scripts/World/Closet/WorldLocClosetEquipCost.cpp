/*
 * Shows a price as a group of items, one for each resource type. Init stores the context that
 * SetResTypes later passes on to the items, so it has to run first; counts and colors are then set
 * type by type.
 */
#include "Game/Scripts/World/Closet/WorldLocClosetEquipCost.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocClosetEquipCostRes)
LOOM_COMPONENT(WorldLocClosetEquipCost)

void WorldLocClosetEquipCostRes::Init(ICtxForWorld& ctx, Asset<ConfigResType> type) {
    _resImg->SetSprite(type->Icon);
    _bgImg->SetColor(type->BgColor);
    _tweenNotEnough.Build(*this, ctx.Configs().Ux->ClosetResNotEnoughAnim, _resText->GetObject(), _bgImg->GetObject());
}

void WorldLocClosetEquipCostRes::SetCount(int count) {
    _resText->SetText(std::to_string(count));
}

void WorldLocClosetEquipCostRes::SetEnough(bool isEnough) {
    _resText->SetColor(isEnough ? _countTextEnoughColor : _countTextNotEnoughColor);
    _tweenNotEnough.SetPlaying(!isEnough);
}

void WorldLocClosetEquipCost::Init(ICtxForWorld& ctx) {
    _ctx = &ctx;
    // This item is the pattern that Rebuild works from, so it is hidden itself.
    _prefResItem->GetObject().SetActive(false);
}

void WorldLocClosetEquipCost::SetResTypes(const std::vector<Asset<ConfigResType>>& resTypes) {
    _resTypeToItem.Rebuild(
        resTypes, *_prefResItem, _aligner->GetObject(),
        [this](WorldLocClosetEquipCostRes& item, Asset<ConfigResType> type) { item.Init(*_ctx, type); });
    // Comes after the rebuild, because the grid has to place the new items.
    _aligner->Align();
}

} // namespace Game
