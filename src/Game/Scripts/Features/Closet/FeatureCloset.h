#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Quor.h"

namespace Game {

/// Buying the closet, picking equipment and dressing dolls in it.
class FeatureCloset final : public QuorFeatureBase {
public:
    QuorSystemList Systems() const override;
};

} // namespace Game
