#pragma once

#include "engine/Render/RenderSystem.h"

namespace Loom {

class SortingLayers;

/// Puts the live drawables of a tree in drawing order. It keeps its memory from one sort to the next.
class DrawSorter {
public:
    explicit DrawSorter(const SortingLayers& layers) : _layers(layers) {}

    /// Back to front; valid until the next sort.
    std::span<const DrawItem> Sort(const SceneObject& root);

private:
    /// The whole scene; every other group is numbered as it is met.
    static constexpr int SceneGroup = 0;

    /// Members sort by these, in this order.
    struct Key {
        int Group;
        int Layer = 0;
        int Order = 0;
        float Nearness = 0;
        int TreeIndex = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// A drawable or a group within its group.
    struct Member {
        Key SortKey;
        /// An index into `_found`, or the number of the group.
        int Index;
        bool IsGroup;
    };

    void Visit(const SceneObject& object, int group, DrawState state);
    Key KeyOf(const SceneObject& object, int group, bool isTreeOrdered, int layer, int order) const;
    void Emit(int group);

    const SortingLayers& _layers;
    int _groupCount = 0;
    std::vector<DrawItem> _found;
    std::vector<Member> _members;
    std::vector<DrawItem> _sorted;
};

} // namespace Loom
