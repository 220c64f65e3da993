#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Assets/Asset.h"

#include <memory>

namespace Loom {
class DataNode;
}

namespace Game {

class ConfigDoll;
class ConfigResCollection;
struct ConfigBattle;
struct ConfigLocs;
struct ConfigTutorial;
struct ConfigUx;

/// The root of the authored configuration. Times are game seconds, and speeds world units a second.
struct ConfigsCtx : AssetBase {
    Asset<ConfigResCollection> ResCollection;
    Asset<ConfigLocs> Locs;
    Asset<ConfigDoll> Doll;
    Asset<ConfigBattle> Battle;
    Asset<ConfigTutorial> Tutorial;
    Asset<ConfigUx> Ux;

    /// Loads the whole configuration with every template that it names. A record that the rules cannot run on is a
    /// DataError; ConfigChecks.cpp has what each must hold.
    static std::unique_ptr<ConfigsCtx> Make(const DataNode& node);
    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigsCtx, ResCollection, Locs, Doll, Battle, Tutorial, Ux)
};

} // namespace Game
