#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// The money, the resources and the news at the top of the screen.
class FeatureTopPanel final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
