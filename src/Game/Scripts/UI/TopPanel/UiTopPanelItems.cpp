/*
 * Writes values into the top panel's labels; a resource's icon and background colour both come
 * from its config.
 */
#include "Game/Scripts/UI/TopPanel/UiTopPanelItems.h"

#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(UiTopPanelMsItem)
LOOM_COMPONENT(UiTopPanelResItem)

void UiTopPanelMsItem::SetMs(float ms) {
    _text->SetText(NumbStrHelper::ToStr(ms));
}

void UiTopPanelResItem::SetType(Asset<ConfigResType> type) {
    _resImg->SetSprite(type->Icon);
    _bgImg->SetColor(type->BgColor);
}

void UiTopPanelResItem::SetCount(int count) {
    _countText->SetText(std::to_string(count));
}

} // namespace Game
