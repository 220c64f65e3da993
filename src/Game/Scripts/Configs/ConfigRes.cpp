/*
 * Finds resource types by id through a map that the first lookup builds and later ones reuse.
 */
#include "Game/Scripts/Configs/ConfigRes.h"

#include "core/Exception.h"

namespace Game {

Asset<ConfigResType> ConfigResCollection::Get(const std::string& id) const {
    if (_idToConfig.empty()) {
        // Filled aside, so that a duplicate id leaves _idToConfig empty and the next call throws
        // again.
        decltype(_idToConfig) lookup;
        for (const Asset<ConfigResType> type : _all)
            if (!lookup.emplace(type->Id, type).second)
                throw KeyError("two resource types have the id {}", type->Id);
        _idToConfig = std::move(lookup);
    }
    const auto found = _idToConfig.find(id);
    if (found == _idToConfig.end())
        throw KeyError("no resource type has the id {}", id);
    return found->second;
}

} // namespace Game
