/*
 * Lists the single system that turns time away into a signal.
 */
#include "Game/Scripts/Features/Offline/FeatureOffline.h"

#include "Game/Scripts/Features/Offline/Systems/OfflineSystem.h"

namespace Game {

QuorSystemList FeatureOffline::Systems() const {
    return MakeSystems<OfflineSystem>();
}

} // namespace Game
