#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// The steps that lead a new player from the first doll to the first battle, and the hints about new equipment.
class FeatureTutorial final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
