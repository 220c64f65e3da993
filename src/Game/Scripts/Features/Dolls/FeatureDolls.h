#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Moving and merging dolls by hand.
class FeatureDolls final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
