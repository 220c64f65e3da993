#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Context/QuorContextBase.h"

namespace Game {

enum class EFeaturesGroupId { Main };

/// The game's ECS context.
class QuorCtx final : public QuorContextBase {
    std::vector<QuorFeaturesGroup> FeaturesGroups() const override;
};

} // namespace Game
