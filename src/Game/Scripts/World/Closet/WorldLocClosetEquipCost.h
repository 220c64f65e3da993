#pragma once

#include "Game/Scripts/UI/UiResItems.h"
#include "Game/Scripts/World/Closet/AttentionAnim.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"
#include "uikit/Layouts/UiGridAligner.h"

namespace Game {

class ICtxForWorld;

/// What the picked pair costs in one resource. It rocks while the player is short of it.
class WorldLocClosetEquipCostRes final : public Component {
public:
    void Init(ICtxForWorld& ctx, Asset<ConfigResType> type);
    void SetCount(int count);
    void SetEnough(bool isEnough);

private:
    Color _countTextEnoughColor;
    Color _countTextNotEnoughColor;
    Ref<CanvasImage> _bgImg;
    Ref<CanvasImage> _resImg;
    Ref<TextLabel> _resText;
    AttentionAnim _tweenNotEnough;

    CORE_FIELDS(WorldLocClosetEquipCostRes, _countTextEnoughColor, _countTextNotEnoughColor, _bgImg, _resImg, _resText)
};

/// The price of the picked pair, an item for each resource of the location.
class WorldLocClosetEquipCost final : public Component {
public:
    void Init(ICtxForWorld& ctx);
    /// Replaces the items by one for each type, in that order.
    void SetResTypes(const std::vector<Asset<ConfigResType>>& resTypes);
    /// For both of these, a type without an item is a KeyError.
    void SetCount(Asset<ConfigResType> type, int count) { _resTypeToItem.Get(type).SetCount(count); }
    void SetEnough(Asset<ConfigResType> type, bool isEnough) { _resTypeToItem.Get(type).SetEnough(isEnough); }

private:
    Ref<WorldLocClosetEquipCostRes> _prefResItem;
    Ref<UiGridAligner> _aligner;
    ICtxForWorld* _ctx = nullptr;
    UiResItems<WorldLocClosetEquipCostRes> _resTypeToItem;

    CORE_FIELDS(WorldLocClosetEquipCost, _prefResItem, _aligner)
};

} // namespace Game
