#include "Game/Scripts/Configs/ConfigsCtx.h"

#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Configs/ConfigTutorial.h"
#include "Game/Scripts/Configs/ConfigUx.h"
#include "Game/Scripts/World/Dolls/SpineCombinedSkin.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

// Here and not in the header, so that the readers of all the records are compiled once.
std::unique_ptr<ConfigsCtx> ConfigsCtx::Make(const DataNode& node) {
    return std::make_unique<ConfigsCtx>(ReadAs<ConfigsCtx>(node));
}

} // namespace Game
