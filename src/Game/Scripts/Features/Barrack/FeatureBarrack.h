#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// The slots where equipped dolls wait, and sending them into battle.
class FeatureBarrack final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
