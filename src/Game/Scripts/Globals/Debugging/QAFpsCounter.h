#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"

#include <array>

namespace Loom {
class TextLabel;
}

namespace Game {

/// Every 60 frames, shows their mean rate and the share of slow ones.
class QAFpsCounter final : public Component {
private:
    void OnUpdate() override;
    void Show();

    Ref<TextLabel> _text;

    int _index = 0;
    std::array<float, 60> _dts{};

    CORE_FIELDS(QAFpsCounter, _text)
};

} // namespace Game
