/*
 * Looks up a colour among keys sorted by place, an order that ReadFrom enforces and the binary
 * search in At relies on.
 */
#include "engine/Particles/Gradient.h"

#include "engine/Assets/Read.h"

#include <algorithm>

namespace Loom {

Core::Color Gradient::At(float place) const {
    // The first key strictly beyond `place`, so the division below is never by zero, even where
    // two keys share a place. With keys at 0 and 0.5, a place of 0.25 blends halfway.
    const auto next = std::ranges::upper_bound(_keys, place, {}, &Key::Place);
    if (next == _keys.begin())
        return FirstColor();
    const Key& key = *std::prev(next);
    return next == _keys.end() ? key.Color
                               : Core::Lerp(key.Color, next->Color, (place - key.Place) / (next->Place - key.Place));
}

void Gradient::ReadFrom(const DataNode& node) {
    if (node.IsString()) {
        *this = Gradient(ReadAs<Core::Color>(node));
        return;
    }
    _keys.clear();
    for (int i = 0; i < node.Size(); ++i) {
        const DataNode item = node[i];
        if (item.Size() != 2)
            item.Fail("expected [place, colour]");
        const Key key{item[0].AsFloat(), ReadAs<Core::Color>(item[1])};
        if (!_keys.empty() && key.Place < _keys.back().Place)
            item.Fail("keys must be in order of place");
        _keys.push_back(key);
    }
}

} // namespace Loom
