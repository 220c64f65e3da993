#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Noticing that the player was away.
class FeatureOffline final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
