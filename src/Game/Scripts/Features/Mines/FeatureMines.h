#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Buying mine levels, and what dolls earn in their slots.
class FeatureMines final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
