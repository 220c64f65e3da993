#pragma once

#include "Game/Scripts/Common.h"
#include "core/Color.h"
#include "engine/Render/Sprite.h"

#include <map>
#include <vector>

namespace Game {

struct ConfigResType : AssetBase {
    /// The key of its count in the save.
    std::string Id;
    Asset<Sprite> Icon;
    /// Of its counters' backgrounds and of its floating amounts.
    Color BgColor;
    std::string AnalyticsId;

    CORE_FIELDS(ConfigResType, Id, Icon, BgColor, AnalyticsId)
};

/// Every resource type of the game.
class ConfigResCollection : public AssetBase {
public:
    const std::vector<Asset<ConfigResType>>& All() const { return _all; }
    /// Throws a KeyError when no type has this id, or when two types share one.
    Asset<ConfigResType> Get(const std::string& id) const;
    /// Forgets the lookup, after an edit.
    void OnValidate() const { _idToConfig.clear(); }

private:
    std::vector<Asset<ConfigResType>> _all;
    mutable std::map<std::string, Asset<ConfigResType>> _idToConfig;

    CORE_FIELDS(ConfigResCollection, _all)
};

} // namespace Game
