#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Showing and hiding screens.
class FeatureScreens final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
