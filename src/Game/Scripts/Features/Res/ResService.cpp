/*
 * Keeps the resource counts in the player's model, keyed by the type's id. A type without an entry
 * counts as 0.
 */
#include "Game/Scripts/Features/Res/ResService.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void ResService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) {
    auto& ctx = initData.As<ICtxForServices>();
    _model = &ctx.Models().Game->Player.value();
    _locService = services.GetLazy<LocService>();
    if (ctx.IsNewGame())
        Reset();
}

const std::vector<Asset<ConfigResType>>& ResService::ResTypesOnLoc() const {
    return _locService->Loc().ResTypes;
}

int ResService::GetCount(Asset<ConfigResType> type) const {
    // Uses find, so asking about a missing type doesn't add an entry for it.
    const auto entry = _model->ResIdToCount.find(type->Id);
    return entry == _model->ResIdToCount.end() ? 0 : entry->second;
}

void ResService::Change(Asset<ConfigResType> type, int delta, ESource source, IQuorSignalWrite<ResChangedEv> ev) {
    const int count = GetCount(type);
    // Added in 64 bits, so the sum can't overflow. A count of 2147483647 plus 5 is then capped at
    // 2147483647, while a sum below 0 throws before anything is stored.
    const std::int64_t changed = std::int64_t{count} + delta;
    if (changed < 0)
        throw Exception("cannot change {} {} by {}", type->Id, count, delta);
    _model->ResIdToCount[type->Id] = static_cast<int>(std::min<std::int64_t>(changed, std::numeric_limits<int>::max()));
    ev.Add().Set(type, delta, source);
}

void ResService::Reset() {
    // Cleared first, so types that the location doesn't start with fall back to 0.
    _model->ResIdToCount.clear();
    for (const ConfigLoc::StartResDesc& start : _locService->Loc().StartRes)
        _model->ResIdToCount[start.Type->Id] = start.Count;
}

} // namespace Game
