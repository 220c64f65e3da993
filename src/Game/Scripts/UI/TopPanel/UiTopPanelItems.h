#pragma once

#include "Game/Scripts/Configs/ConfigRes.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"

namespace Game {

/// The top panel's balance of money.
class UiTopPanelMsItem final : public Component {
public:
    void SetMs(float ms);

private:
    Ref<TextLabel> _text;

    CORE_FIELDS(UiTopPanelMsItem, _text)
};

/// The top panel's counter of one resource.
class UiTopPanelResItem final : public Component {
public:
    void SetType(Asset<ConfigResType> type);
    void SetCount(int count);

private:
    Ref<CanvasImage> _resImg;
    Ref<CanvasImage> _bgImg;
    Ref<TextLabel> _countText;

    CORE_FIELDS(UiTopPanelResItem, _resImg, _bgImg, _countText)
};

} // namespace Game
