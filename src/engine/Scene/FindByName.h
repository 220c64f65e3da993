#pragma once

#include <string_view>
#include <vector>

namespace Loom {

/// How objects name each other, in a scene and in a template's data alike. Each name of `path`, separated by "/", is
/// the nearest node of that name below the previous one; of equally near nodes, the first.
template <class Node, class ForEachChild, class NameOf>
Node* FindByName(Node& root, std::string_view path, ForEachChild forEachChild, NameOf nameOf) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    std::vector<Node*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node& node = *queue[i];
        if (i > 0 && nameOf(node) == name)
            return slash == path.npos ? &node : FindByName(node, path.substr(slash + 1), forEachChild, nameOf);
        forEachChild(node, [&](Node& child) { queue.push_back(&child); });
    }
    return nullptr;
}

} // namespace Loom
