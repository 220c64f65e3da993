/*
 * Prepares the hint line and rebuilds the row of resource counters from a hidden template item.
 */
#include "Game/Scripts/UI/TopPanel/UiTopPanel.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(UiTopPanel)

void UiTopPanel::Init(ICtxForUi&) {
    _hint->BuildTween();
    _prefResItem->GetObject().SetActive(false);
}

void UiTopPanel::SetResTypes(const std::vector<Asset<ConfigResType>>& types) {
    _resTypeToItem.Rebuild(types, *_prefResItem, _resAligner->GetObject(),
                           [](UiTopPanelResItem& item, Asset<ConfigResType> type) { item.SetType(type); });
    // Comes after the rebuild, so that the new counters are laid out.
    _resAligner->Align();
}

} // namespace Game
