#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// The fight between the player's dolls and the waves from the enemy camp.
class FeatureBattle final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
