#pragma once

#include "Game/Scripts/UI/TopPanel/UiTopPanelHint.h"
#include "Game/Scripts/UI/TopPanel/UiTopPanelItems.h"
#include "Game/Scripts/UI/UiResItems.h"
#include "Game/Scripts/UI/UiScreen.h"

namespace Game {

/// The player's money and resources and a line of news, shown beside any other screen.
class UiTopPanel final : public UiScreen {
public:
    HierarchyDesc* Hierarchy() override { return nullptr; }
    void Init(ICtxForUi& ctx) override;

    void SetMs(float ms) { _msItem->SetMs(ms); }
    /// Replaces the counters by one for each type, in that order.
    void SetResTypes(const std::vector<Asset<ConfigResType>>& types);
    /// A type without a counter is a KeyError.
    void SetResCount(Asset<ConfigResType> type, int count) { _resTypeToItem.Get(type).SetCount(count); }

    UiTopPanelHint& Hint() const { return *_hint; }

private:
    Ref<UiTopPanelResItem> _prefResItem;
    Ref<UiTopPanelMsItem> _msItem;
    Ref<UiHorizontalAligner> _resAligner;
    Ref<UiTopPanelHint> _hint;
    UiResItems<UiTopPanelResItem> _resTypeToItem;

    CORE_DERIVED_FIELDS(UiTopPanel, UiScreen, _prefResItem, _msItem, _resAligner, _hint)
};

} // namespace Game
