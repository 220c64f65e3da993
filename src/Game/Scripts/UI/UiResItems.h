#pragma once

#include "Game/Scripts/Configs/ConfigRes.h"
#include "core/Exception.h"
#include "engine/Scene/Scene.h"

namespace Game {

/// A row of views, one for each resource type, copied from a hidden one.
template <class Item>
class UiResItems {
public:
    /// Replaces the items by a copy of `pref` under `parent` for each type, and passes each to `init` with its type.
    template <class InitItem>
    void Rebuild(const std::vector<Asset<ConfigResType>>& types, const Item& pref, SceneObject& parent, InitItem init) {
        for (const Entry& entry : _entries) {
            // It stays until the end of the frame, and would take a place in the row.
            entry.View->GetObject().SetActive(false);
            entry.View->GetObject().Destroy();
        }
        _entries.clear();

        for (const Asset<ConfigResType> type : types) {
            Item& item = parent.GetScene().Copy(pref, parent);
            init(item, type);
            item.GetObject().SetActive(true);
            _entries.push_back({type, item});
        }
    }

    /// A type without an item is a KeyError.
    Item& Get(Asset<ConfigResType> type) const {
        for (const Entry& entry : _entries)
            if (entry.Type == type)
                return *entry.View;
        throw KeyError("resource {} is not shown", type->Id);
    }

private:
    struct Entry {
        Asset<ConfigResType> Type;
        Ref<Item> View;
    };

    std::vector<Entry> _entries;
};

} // namespace Game
