/*
 * Flattens a scene tree into drawing order in three steps. `Visit` walks it parents first,
 * collecting drawables with their inherited state and giving each live group a number; one sort
 * then orders all members by group and key; `Emit` walks from the scene group and puts each inner
 * group's members where the group itself sorts.
 */
#include "engine/Render/DrawSorter.h"

#include "core/Exception.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>

namespace Loom {
namespace {

template <class T>
T* AsLive(const std::unique_ptr<Component>& component) {
    return component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
}

} // namespace

std::span<const DrawItem> DrawSorter::Sort(const SceneObject& root) {
    _groupCount = 0;
    _found.clear();
    _members.clear();
    _sorted.clear();
    Visit(root, SceneGroup, {});
    std::ranges::sort(_members, {}, &Member::SortKey);
    Emit(SceneGroup);
    return _sorted;
}

void DrawSorter::Visit(const SceneObject& object, int group, DrawState state) {
    // The group comes first, so that an object which escapes a clip can still have a mask of its own.
    for (const auto& component : object.Components()) {
        if (const auto* inner = AsLive<DrawGroup>(component)) {
            if (inner->IsOverridingSorting()) {
                group = SceneGroup;
                state.Clip.reset();
            }
            // The key is made with the outer group and the outer tree order; only afterwards does
            // `group` change for what lies inside.
            _members.push_back(
                {KeyOf(object, group, state.IsTreeOrdered, inner->Layer(), inner->Order()), ++_groupCount, true});
            group = _groupCount;
        }
    }
    for (const auto& component : object.Components()) {
        auto* modifier = dynamic_cast<DrawModifier*>(component.get());
        // Hiding is asked before liveness, so a disabled modifier can hide too. A group already
        // added for this object merely stays empty.
        if (modifier && modifier->IsHidingSubtree())
            return;
        if (modifier && modifier->IsLive())
            modifier->Modify(state);
    }

    // Drawables wait until every modifier has run, so the order of components on the object does
    // not matter to them.
    for (const auto& component : object.Components()) {
        if (auto* drawable = AsLive<Drawable>(component)) {
            _members.push_back({KeyOf(object, group, state.IsTreeOrdered, drawable->Layer(), drawable->Order()),
                                Count(_found), false});
            _found.push_back({drawable, state});
        }
    }
    // `state` and `group` are passed by value, so no child affects its siblings.
    for (const auto& child : object.Children())
        if (child->IsActive())
            Visit(*child, group, state);
}

DrawSorter::Key DrawSorter::KeyOf(const SceneObject& object, int group, bool isTreeOrdered, int layer,
                                  int order) const {
    // Layer, order and nearness stay 0 here, which leaves the tree index to decide.
    if (isTreeOrdered && group != SceneGroup)
        return {.Group = group, .TreeIndex = Count(_members)};
    const float y = group == SceneGroup && _layers.IsYSorted(layer) ? object.Position().y : 0;
    // A lower object gets the larger key and is drawn later: y 2 gives -2, y -1 gives 1. NaN would
    // have no place in the order, so it counts as 0.
    return {group, layer, order, std::isnan(y) ? 0 : -y, Count(_members)};
}

void DrawSorter::Emit(int group) {
    const auto groupOf = [](const Member& member) { return member.SortKey.Group; };
    // `Group` is the first field of the key, so a group's members lie side by side after the sort.
    for (const Member& member : std::ranges::equal_range(_members, group, {}, groupOf)) {
        if (member.IsGroup)
            Emit(member.Index);
        else
            _sorted.push_back(_found[member.Index]);
    }
}

} // namespace Loom
