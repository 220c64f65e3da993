#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Scrolling the world.
class FeatureCamera final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
