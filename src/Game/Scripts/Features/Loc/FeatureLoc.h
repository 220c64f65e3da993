#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Showing the current location, and moving on to the next.
class FeatureLoc final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
