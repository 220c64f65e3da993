#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Turning what happens in the game into analytics events.
class FeatureAnalytics final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
