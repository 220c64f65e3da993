#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// The play statistics that the analytics reports.
class FeatureGameStats final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
