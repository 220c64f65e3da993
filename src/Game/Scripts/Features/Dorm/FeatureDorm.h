#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Buying dolls, and keeping and merging them in the dorm.
class FeatureDorm final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
